/*
 * Finds a character's cell by its distance from the first character and adds that part of the
 * picture to the mesh.
 */
#include "text/CharMapLabel.h"

#include "render/FrameCache.h"
#include "render/SpriteFrame.h"

namespace qan {

CharMapLabel::CharMapLabel(std::string text, const std::string& picture, Size cell, char32_t firstCharacter,
                           float spacing)
    : Label(std::move(text)),
      m_picture(FrameCache::sharedInstance().frame(picture)),
      m_cell(cell),
      m_firstCharacter(firstCharacter),
      m_spacing(spacing) {
    setAnchor({});
}

bool CharMapLabel::init() {
    // The cell's sides are divisors in addGlyphs, so they must be above zero.
    return m_picture && m_cell.width > 0 && m_cell.height > 0 && Label::init();
}

void CharMapLabel::addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float) const {
    // The cast cuts off a part of a cell at the edge.
    const auto columns = static_cast<char32_t>(m_picture->size().width / m_cell.width);
    const auto rows = static_cast<char32_t>(m_picture->size().height / m_cell.height);
    const Size shown = m_cell * fitScale();
    for (const auto& [code, topLeft] : characters) {
        const char32_t index = code - m_firstCharacter;
        // The subtraction is unsigned and wraps for a code below the first, hence the first test.
        if (code < m_firstCharacter || index >= columns * rows) continue;
        // With '0' first and 5 columns, '7' has index 7: column 2, row 1.
        const Rect source{m_picture->rect().origin + m_cell.at({index % columns, index / columns}), m_cell};
        mesh.add(m_picture->texture(), {{topLeft - Vec2(0, shown.height), shown}, source, displayedColor()});
    }
}

}  // namespace qan
