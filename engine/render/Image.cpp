#include "render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
// The JPEG library's header needs the standard types before it.
#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <csetjmp>
#include <filesystem>
#include <memory>
#include <utility>

#include "io/Files.h"

namespace qan {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface that borrows the image's pixels.
Surface viewOf(Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.bytes().data(), image.width(), image.height(), 32,
                                               image.width() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// A JPEG decompression whose errors come back to the `setjmp` of `escape` rather than end the program.
struct Jpeg {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
};

bool isJpeg(std::string_view file) {
    return file.size() > 3 && file.starts_with("\xFF\xD8\xFF");
}

/// Decodes straight into the rows of `image`, which the decoder fills as RGBA: no other copy of the picture is made.
/// Nothing that has to be destroyed lives in this frame, which an error leaves by a long jump.
bool readJpeg(Jpeg& jpeg, std::string_view file, Image& image) {
    if (setjmp(jpeg.escape)) return false;
    jpeg_mem_src(&jpeg.info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&jpeg.info, TRUE);
    jpeg.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg.info);
    image = Image(static_cast<int>(jpeg.info.output_width), static_cast<int>(jpeg.info.output_height));
    while (jpeg.info.output_scanline < jpeg.info.output_height) {
        JSAMPROW row = image.row(static_cast<int>(jpeg.info.output_scanline)).data();
        jpeg_read_scanlines(&jpeg.info, &row, 1);
    }
    jpeg_finish_decompress(&jpeg.info);
    return true;
}

/// Nothing when the file is a JPEG of a kind that the decoder cannot give as RGBA, such as CMYK, or is broken.
std::optional<Image> decodeJpeg(std::string_view file) {
    Jpeg jpeg;
    jpeg.info.err = jpeg_std_error(&jpeg.errors);
    jpeg.info.client_data = &jpeg;
    jpeg.errors.error_exit = [](j_common_ptr info) { std::longjmp(static_cast<Jpeg*>(info->client_data)->escape, 1); };
    jpeg.errors.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg.info);
    Image image;
    const bool read = readJpeg(jpeg, file, image);
    jpeg_destroy_decompress(&jpeg.info);
    if (!read) return std::nullopt;
    return image;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_bytes(std::make_shared<std::uint8_t[]>(offsetOf(0, m_height))),
      m_size(offsetOf(0, m_height)) {
    if (fill == Color{0, 0, 0, 0} || empty()) return;
    for (int x = 0; x < m_width; ++x) setPixel(x, 0, fill);
    for (int y = 1; y < m_height; ++y) std::ranges::copy(row(0), row(y).begin());
}

Image::Image(const Image& other) : Image(other.m_width, other.m_height) {
    std::ranges::copy(other.bytes(), bytes().begin());
}

Image::Image(Image&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)),
      m_bytes(std::move(other.m_bytes)),
      m_size(std::exchange(other.m_size, 0)) {}

Image& Image::operator=(const Image& other) {
    return *this = Image(other);
}

Image& Image::operator=(Image&& other) noexcept {
    m_width = std::exchange(other.m_width, 0);
    m_height = std::exchange(other.m_height, 0);
    m_bytes = std::move(other.m_bytes);
    m_size = std::exchange(other.m_size, 0);
    return *this;
}

Image::~Image() = default;

std::optional<Image> Image::load(const std::string& path) {
    const auto file = Files::sharedInstance().read(path);
    return file ? decode(*file) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view file) {
    // SDL would decode a JPEG into RGB first, and a large backdrop would then be in memory almost twice.
    if (isJpeg(file)) {
        if (std::optional<Image> image = decodeJpeg(file)) return image;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface decoded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    // Pixels already laid out as ours are taken over: a large picture is then never in memory twice.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 && decoded->pitch == decoded->w * kBytesPerPixel &&
        !SDL_MUSTLOCK(decoded.get())) {
        Image image;
        image.m_width = decoded->w;
        image.m_height = decoded->h;
        image.m_size = image.offsetOf(0, image.m_height);
        auto* pixels = static_cast<std::uint8_t*>(decoded->pixels);
        image.m_bytes = std::shared_ptr<std::uint8_t[]>(std::shared_ptr<SDL_Surface>(std::move(decoded)), pixels);
        return image;
    }
    Image image(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

bool Image::savePng(const std::string& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    Image writable = *this;  // SDL has no surface over constant pixels.
    return !empty() && IMG_SavePNG(viewOf(writable).get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    for (std::size_t alpha = 3; alpha < m_size; alpha += kBytesPerPixel) {
        if (m_bytes[alpha] != 255) return false;
    }
    return true;
}

Color Image::pixel(int x, int y) const {
    const std::uint8_t* at = &m_bytes[offsetOf(x, y)];
    return {at[0], at[1], at[2], at[3]};
}

void Image::setPixel(int x, int y, Color color) {
    std::uint8_t* at = &m_bytes[offsetOf(x, y)];
    at[0] = color.r;
    at[1] = color.g;
    at[2] = color.b;
    at[3] = color.a;
}

bool Image::paste(int x, int y, const Image& patch) {
    if (x < 0 || y < 0 || x + patch.width() > m_width || y + patch.height() > m_height) return false;
    for (int line = 0; line < patch.height(); ++line) {
        std::ranges::copy(patch.row(line), m_bytes.get() + offsetOf(x, y + line));
    }
    return true;
}

void Image::flipVertically() {
    for (int y = 0; y < m_height / 2; ++y) std::ranges::swap_ranges(row(y), row(m_height - 1 - y));
}

}  // namespace qan
