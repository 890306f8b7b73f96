/*
 * Packs glyph images onto a square page in horizontal shelves and remembers where each went. A
 * lookup that misses rasterises the glyph, finds or opens a shelf, and starts a new page when
 * neither works. The map, shelves and placed list describe the current page only, so they are
 * replaced together.
 */
#include "text/GlyphAtlas.h"

#include "render/Texture.h"

namespace qan {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels around each glyph: filtering then fades its edge out instead of reading its neighbour.
constexpr int kMargin = 1;
/// Shelf heights are multiples of this, so that glyphs of about one height share a shelf.
constexpr int kShelfStep = 4;

Image toImage(const GlyphBitmap& bitmap) {
    // The border is white with zero alpha, so filtering at the edge changes the alpha and not the
    // colour.
    Image image(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin, kWhite.withAlpha(0));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            image.setPixel(x + kMargin, y + kMargin, kWhite.withAlpha(bitmap.coverage[y * bitmap.width + x]));
        }
    }
    return image;
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(const std::shared_ptr<FontFace>& face, char32_t code, const GlyphStyle& style) {
    const Key key = std::make_tuple(face, code, style);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
    // Stored before it is added to the map, because store() may start a page and clear the map.
    const Glyph stored = store(key);
    m_glyphs.emplace(key, stored);
    return stored;
}

GlyphAtlas::Glyph GlyphAtlas::store(const Key& key) {
    const auto& [face, code, style] = key;
    const GlyphBitmap bitmap = face->rasterise(code, style);
    Image image = toImage(bitmap);
    // The null page given here is cached by glyph() like any other result.
    if (bitmap.coverage.empty() || image.width() > kPageSide || image.height() > kPageSide) return {};
    Shelf* shelf = m_page ? shelfFor(image.width(), image.height()) : nullptr;
    if (!shelf) {
        startPage();
        shelf = shelfFor(image.width(), image.height());
    }
    const int left = std::exchange(shelf->used, shelf->used + image.width());
    // The offset goes from the bitmap's top to its bottom, then out by the margin: top 18 and
    // height 20 give -3.
    const Glyph stored{m_page,
                       {left, shelf->top, image.width(), image.height()},
                       {bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin}};
    m_placed->push_back({key, left, shelf->top});
    m_page->update(left, shelf->top, std::move(image));
    return stored;
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up, so 21 becomes 24. The page side is a multiple of the step, so an image that
    // passed the check in store() always fits an empty page.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    return top + shelfHeight <= kPageSide ? &m_shelves.emplace_back(Shelf{top, shelfHeight}) : nullptr;
}

void GlyphAtlas::startPage() {
    m_glyphs.clear();
    m_shelves.clear();
    m_placed = std::make_shared<std::vector<Placed>>();
    // The callback shares the list rather than the atlas, so an older page can still redraw its
    // own glyphs.
    m_page = makeRef<Texture>(kPageSide, kPageSide, [placed = m_placed](Texture& page) {
        for (const auto& [key, left, top] : *placed) {
            const auto& [face, code, style] = key;
            page.update(left, top, toImage(face->rasterise(code, style)));
        }
    });
}

}  // namespace qan
