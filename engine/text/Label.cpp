/*
 * Turns a string into placed characters, and those into a mesh. Setters that affect the line
 * breaks run layOut(), which leaves its result in the codes, advances, lines and fit scale; these
 * belong together and are replaced together. draw() places the characters from them and has the
 * subclass add the glyphs, but only when the mesh is out of date. Advances and line widths are
 * kept unshrunk, and the fit scale is applied on use.
 */
#include "text/Label.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"
#include "text/Utf8.h"

namespace qan {
namespace {

// A text shrinks in these steps, down to where it can barely be read.
constexpr int kShrinkSteps = 20;
// In twentieths, so the smallest scale tried for a box is 0.25.
constexpr int kSmallestStep = 5;
/// A word is split rather than shrunk further than this.
constexpr float kSmallestForWholeWords = 0.6f;

/// The share of the spare room that comes before the text: none, half or all.
template <class Align>
float shareBefore(Align align) {
    // Relies on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

bool isControl(char32_t code) {
    return code < U' ';
}

}  // namespace

Label::Label(std::string text) : m_text(std::move(text)) {
    setAnchor(kAnchorCenter);
}

// The first layout waits until here, since it calls pure virtual measures that the base
// constructor cannot reach.
bool Label::init() {
    layOut();
    return true;
}

void Label::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Label::setBox(Size box) {
    m_box = box;
    layOut();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign) {
    m_align = align;
    m_verticalAlign = verticalAlign;
    // Alignment moves lines without changing their breaks, so only the mesh is marked stale.
    m_meshPixelScale = 0;
}

void Label::setShrinkToFit(bool shrinks) {
    m_shrinksToFit = shrinks;
    layOut();
}

void Label::setMaxWidth(float width) {
    if (width == m_maxWidth) return;
    m_maxWidth = width;
    layOut();
}

float Label::measure(std::string_view text) const {
    float width = 0;
    for (const float advance : advancesOf(utf8::decode(text))) width += advance;
    return width > 0 ? width - letterSpacing() : 0;
}

std::vector<float> Label::advancesOf(const std::u32string& codes) const {
    std::vector<float> advances;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const char32_t code = codes[index];
        const bool pairs = !isControl(code) && index + 1 < codes.size();
        advances.push_back(isControl(code) ? 0 : advanceOf(code) + (pairs ? kerningOf(code, codes[index + 1]) : 0));
    }
    return advances;
}

void Label::layOut() {
    m_codes = utf8::decode(m_text);
    // A tab would otherwise count as a control character, with no width and no glyph.
    std::ranges::replace(m_codes, U'\t', U' ');
    m_advances = advancesOf(m_codes);

    Size extent = breakAt(1);
    // fitsBox() judges the lines and scale left by the latest breakAt(), so each step must break
    // again before the next test.
    for (int step = kShrinkSteps - 1; step >= kSmallestStep && !fitsBox(extent); --step) {
        extent = breakAt(static_cast<float>(step) / kShrinkSteps);
    }
    if (m_box.width <= 0 && m_maxWidth > 0 && extent.width > m_maxWidth) {
        // Without a box width, lines break only at newlines, so scaling keeps the breaks: 150 wide
        // with a limit of 120 gives 0.8.
        extent = breakAt(m_fitScale * m_maxWidth / extent.width);
        extent.width = m_maxWidth;
    }
    setSize({m_box.width > 0 ? m_box.width : extent.width, m_box.height > 0 ? m_box.height : extent.height});
    m_meshPixelScale = 0;
}

/// Breaks the lines for a text drawn at `scale`, and gives the room that they take.
Size Label::breakAt(float scale) {
    m_fitScale = scale;
    m_lines.clear();
    // An empty text has no lines, though breakLines() would return one.
    if (m_codes.empty()) return {};
    // Advances are unshrunk, so the box grows instead: 200 wide at scale 0.5 breaks at 400.
    m_lines = breakLines(m_codes, m_advances, m_box.width / scale);
    float widest = 0;
    for (TextLine& line : m_lines) {
        // An empty line has no trailing gap to take off, and its width must not go negative.
        if (line.end > line.begin) line.width -= letterSpacing();
        widest = std::max(widest, line.width);
    }
    return Size(widest, lineHeight() * lineCount()) * scale;
}

bool Label::fitsBox(Size extent) const {
    if (!m_shrinksToFit || m_box.height <= 0) return true;
    const bool splitsWord = std::ranges::any_of(m_lines, &TextLine::splitsWord);
    // A split word keeps the shrinking going until 0.6; from there on only the height counts.
    return extent.height <= m_box.height && (!splitsWord || m_fitScale <= kSmallestForWholeWords);
}

std::vector<Label::PlacedCharacter> Label::placeCharacters() const {
    const float step = lineHeight() * m_fitScale;
    const float spareHeight = size().height - step * lineCount();
    // y points up, so the pen starts at the top: two lines of 20 centred in 80 leave 40 spare and
    // start at 60.
    Vec2 pen{0, size().height - spareHeight * shareBefore(m_verticalAlign)};
    std::vector<PlacedCharacter> placed;
    for (const TextLine& line : m_lines) {
        pen.x = (size().width - line.width * m_fitScale) * shareBefore(m_align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            if (!isControl(m_codes[index])) placed.push_back({m_codes[index], pen});
            pen.x += m_advances[index] * m_fitScale;
        }
        pen.y -= step;
    }
    return placed;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const float pixelScale = renderer.pixelScale();
    // The colour is built into the mesh, so a change of colour rebuilds it as a change of pixel
    // scale does.
    if (pixelScale != m_meshPixelScale || displayedColor() != m_meshColor) {
        m_meshPixelScale = pixelScale;
        m_meshColor = displayedColor();
        m_mesh.clear();
        addGlyphs(m_mesh, placeCharacters(), pixelScale);
    }
    // Glyphs lie on whole pixels from the label's corner, so they are sharp when that does too.
    const Vec2 corner = toWorld.origin * pixelScale;
    Transform snapped = toWorld;
    // At 2 pixels to the point, 10.3 becomes 20.6, rounds to 21 and gives 10.5.
    snapped.origin = Vec2(std::round(corner.x), std::round(corner.y)) / pixelScale;
    m_mesh.draw(renderer, shader(), snapped);
}

}  // namespace qan
