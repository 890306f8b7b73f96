#include "text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace qan {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap copy{
        static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < copy.height; ++y) {
        const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
    }
    return copy;
}

/// Spreads every pixel over a square that reaches `radius` to each side.
GlyphBitmap blurred(const GlyphBitmap& sharp, int radius) {
    const int reach = 2 * radius;
    GlyphBitmap soft{sharp.width + reach, sharp.height + reach, sharp.left - radius, sharp.top + radius, {}};
    for (int y = 0; y < soft.height; ++y) {
        for (int x = 0; x < soft.width; ++x) {
            int sum = 0;
            for (int row = std::max(0, y - reach); row <= std::min(y, sharp.height - 1); ++row) {
                for (int column = std::max(0, x - reach); column <= std::min(x, sharp.width - 1); ++column) {
                    sum += sharp.coverage[row * sharp.width + column];
                }
            }
            soft.coverage.push_back(static_cast<std::uint8_t>(sum / ((reach + 1) * (reach + 1))));
        }
    }
    return soft;
}

/// A font file read as FreeType asks for it. The tables that it reads once, whole, come straight from the file; each
/// glyph's few bytes come from a copy of the pages that they lie on, made when they are first read. So of a large
/// font only the pages of the glyphs in use stay, a few kilobytes each, where a mapping of the file would hold what
/// the system brings in around them, which can be megabytes a touch.
class PagedFile {
public:
    static constexpr std::size_t kPage = 4096;
    /// Reads at least this long are of whole tables, which FreeType keeps copies of.
    static constexpr std::size_t kTableRead = 4 * kPage;

    PagedFile() = default;
    PagedFile(const PagedFile&) = delete;
    PagedFile& operator=(const PagedFile&) = delete;

    ~PagedFile() {
        if (m_file >= 0) ::close(m_file);
    }

    bool open(const std::string& path) {
        m_file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (m_file < 0 || fstat(m_file, &status) != 0 || status.st_size <= 0) return false;
        m_size = static_cast<std::size_t>(status.st_size);
        m_pages.resize((m_size + kPage - 1) / kPage);
        return true;
    }

    std::size_t size() const { return m_size; }

    /// What FreeType's stream asks: `count` bytes at `offset`, and the number read. With nothing to read it only
    /// moves to the offset, and wants 0 when it may.
    unsigned long read(std::size_t offset, unsigned char* buffer, std::size_t count) {
        if (count == 0) return offset > m_size ? 1 : 0;
        if (offset >= m_size) return 0;
        count = std::min(count, m_size - offset);
        if (count >= kTableRead) return readFile(offset, buffer, count);
        for (std::size_t done = 0; done < count;) {
            const std::size_t at = offset + done;
            const Page* page = filled(at / kPage);
            if (!page) return 0;
            const std::size_t length = std::min(count - done, kPage - at % kPage);
            std::memcpy(buffer + done, page->data() + at % kPage, length);
            done += length;
        }
        return count;
    }

private:
    using Page = std::array<unsigned char, kPage>;

    const Page* filled(std::size_t index) {
        std::unique_ptr<Page>& page = m_pages[index];
        if (page) return page.get();
        auto read = std::make_unique<Page>();
        const std::size_t offset = index * kPage;
        const std::size_t length = std::min(kPage, m_size - offset);
        if (readFile(offset, read->data(), length) != length) return nullptr;
        page = std::move(read);
        return page.get();
    }

    std::size_t readFile(std::size_t offset, unsigned char* buffer, std::size_t count) const {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got = pread(m_file, buffer + done, count - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    int m_file = -1;
    std::size_t m_size = 0;
    std::vector<std::unique_ptr<Page>> m_pages;  ///< Null until read.
};

}  // namespace

struct FontFace::Handles {
    /// FreeType reads from these bytes for as long as the face is open; empty for a face opened from its file.
    std::string bytes;
    /// Of a face opened from its file, which FreeType reads through `stream`.
    PagedFile file;
    FT_StreamRec stream{};
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    float toEm(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }

    static unsigned long readFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        return static_cast<PagedFile*>(stream->descriptor.pointer)->read(offset, buffer, count);
    }
};

std::shared_ptr<FontFace> FontFace::load(std::string bytes) {
    auto font = std::make_shared<FontFace>();
    Handles& handles = *font->m_handles;
    handles.bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(handles.bytes.data());
    if (FT_Init_FreeType(&handles.library) != 0) return nullptr;
    if (FT_New_Memory_Face(handles.library, data, std::ssize(handles.bytes), 0, &handles.face) != 0) return nullptr;
    return FT_IS_SCALABLE(handles.face) ? font : nullptr;
}

std::shared_ptr<FontFace> FontFace::open(const std::string& path) {
    auto font = std::make_shared<FontFace>();
    Handles& handles = *font->m_handles;
    if (FT_Init_FreeType(&handles.library) != 0 || !handles.file.open(path)) return nullptr;
    handles.stream.size = static_cast<unsigned long>(handles.file.size());
    handles.stream.descriptor.pointer = &handles.file;
    handles.stream.read = Handles::readFile;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &handles.stream;
    if (FT_Open_Face(handles.library, &args, 0, &handles.face) != 0) return nullptr;
    return FT_IS_SCALABLE(handles.face) ? font : nullptr;
}

FontFace::FontFace() : m_handles(std::make_unique<Handles>()) {}

FontFace::~FontFace() {
    FT_Done_FreeType(m_handles->library);  // Closes the face too.
}

std::optional<float> FontFace::advance(char32_t code) const {
    const FT_UInt index = FT_Get_Char_Index(m_handles->face, code);
    FT_Fixed units = 0;
    if (index == 0 || FT_Get_Advance(m_handles->face, index, FT_LOAD_NO_SCALE, &units) != 0) return std::nullopt;
    return m_handles->toEm(units);
}

std::optional<std::pair<float, float>> FontFace::sideBearings(char32_t code) const {
    const FT_Face face = m_handles->face;
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0 || FT_Get_Char_Index(face, code) == 0) return std::nullopt;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    return std::pair{m_handles->toEm(metrics.horiBearingX),
                     m_handles->toEm(metrics.horiAdvance - metrics.horiBearingX - metrics.width)};
}

float FontFace::ascent() const {
    return m_handles->toEm(m_handles->face->ascender);
}

float FontFace::lineHeight() const {
    return m_handles->toEm(m_handles->face->ascender - m_handles->face->descender);
}

float FontFace::maxAdvance() const {
    return m_handles->toEm(m_handles->face->max_advance_width);
}

GlyphBitmap FontFace::rasterise(char32_t code, const GlyphStyle& style) const {
    const FT_Face face = m_handles->face;
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, toFixed(style.size), 0, 0) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (style.outline > 0) grow(m_handles->library, glyph, style.outline);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return style.blur > 0 && !bitmap.coverage.empty() ? blurred(bitmap, style.blur) : bitmap;
}

}  // namespace qan
