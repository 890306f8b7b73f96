/*
 * Turns the prepared text and settings into a sprite under the node. `Make` and `Measure` share
 * `layOutText`, which decodes the UTF-8 and lays it out with the global face and its glyph cache;
 * only `Make` goes on to paint a texture and swap the sprite. The `Change` calls store the new
 * value first and skip the work when it is the same and a sprite is there. The place queries work
 * from the node's size, the text anchor and the stored measures.
 */
#include "Text/TextViewFT.h"

#include <algorithm>

#include "Text/Encoding.h"
#include "Text/FTH_Painter.h"
#include "Text/GlobalFreeType.h"
#include "actions/Actions.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr int kRenderSpriteTag = 0;
constexpr int kNothingToDo = -1;

}  // namespace

// The switch follows the thickness only when that changes, so it is compared before being stored.
// A line of 2 that was disabled stays disabled when 2 is set again.
int TextViewFT::storeThickness(FTH::FTH_LineDefine& line, int thickness) {
    if (line.thickness != thickness) line.enabled = thickness != 0;
    return store(line.thickness, thickness);
}

int TextViewFT::Prepare_DeleteLineAnchor(float anchor) {
    const int unchanged = store(m_define.deleteLineAnchor, anchor);
    m_define.deleteLineAnchor = std::clamp(anchor, -1.0f, 1.0f);
    return unchanged;
}

void TextViewFT::Prepare_Text(const std::string& text, int size, Color color, uint8_t alpha) {
    m_text = text;
    m_define.fontSize = size;
    m_define.color = color.withAlpha(alpha);
}

void TextViewFT::Prepare_Line(int gap, int maxWidth, int maxRows) {
    m_define.lineGap = gap;
    m_define.lineMaxWidth = maxWidth;
    m_define.lineMaxRows = maxRows;
}

void TextViewFT::Prepare_DeleteLine(int thickness, Color color, uint8_t alpha, float anchor) {
    m_define.deleteLine = lineOf(thickness, color, alpha);
    // Set through the setter, so that the anchor is clamped here too.
    Prepare_DeleteLineAnchor(anchor);
}

void TextViewFT::Prepare_Indentation(IndentationType type, int value) {
    m_define.indentsInPixels = type == IndentationType::Pixels;
    m_define.indentation = value;
}

TextViewFT::MakeResult TextViewFT::Make() {
    return layOutText(true);
}

TextViewFT::MakeResult TextViewFT::Measure() {
    return layOutText(false);
}

TextViewFT::MakeResult TextViewFT::layOutText(bool paint) {
    if (m_text.empty()) {
        if (paint) removeChildByTag(kRenderSpriteTag);
        return kEmptyText;
    }
    Encoding::Utf8StrInfor info;
    if (Encoding::get_utf8_str_infor(m_text, info) < 0) return kNotUtf8;
    // The first pass over the text counts its characters, and that count sizes the buffer which
    // the conversion fills.
    std::u32string codes(info.characters, U'\0');
    if (Encoding::utf8_to_unicode(m_text, codes) < 0) return info.fits16Bits ? kCutUcs2 : kCutUcs4;

    GlobalFreeType& fonts = GlobalFreeType::getInstance();
    const FontFace* face = fonts.face();
    const auto layout = face ? FTH::layOut(*face, codes, m_define, &fonts.glyphs()) : std::nullopt;
    if (!layout) return kNoPixels;

    // `Measure` replaces these too, while the node's size and sprite stay those of the last
    // `Make`.
    m_measures = layout->measures;
    if (!paint) return kMade;
    // Must come before the sprite is made, which takes both its frame and its position from
    // `size()`. A text of 100 by 30 lies in a texture of 128 by 32, and the frame shows just that
    // corner.
    setSize({static_cast<float>(m_measures.drawnWidth), static_cast<float>(m_measures.contentHeight)});
    RenderSprite_UpdateTexture(create<Texture>(FTH::paint(*layout, m_define)));
    return kMade;
}

void TextViewFT::RenderSprite_UpdateTexture(Texture* texture) {
    removeChildByTag(kRenderSpriteTag);
    addChild(create<Sprite>(create<SpriteFrame>(texture, Rect{{}, size()})), 0, kRenderSpriteTag)->setAnchor({0, 1});
    RenderSprite_FixPosition();
}

void TextViewFT::RenderSprite_FixPosition() {
    if (Sprite* sprite = GetRenderSprite()) {
        // The sprite hangs from its top left corner, with y up. For 100 by 30 and an anchor of
        // (0.5, 0.5) that corner goes to (-50, 15).
        sprite->setPosition({-size().width * m_textAnchor.x, size().height * (1 - m_textAnchor.y)});
    }
}

int TextViewFT::ChangeText(const std::string& text, bool force) {
    if (Prepare_Text(text) != 0 && !force && GetRenderSprite()) return kNothingToDo;
    Make();
    return 0;
}

int TextViewFT::ChangeTextColor(Color color, uint8_t alpha, bool force) {
    if (store(m_define.color, color.withAlpha(alpha)) != 0 && !force && GetRenderSprite()) return kNothingToDo;
    Make();
    return 0;
}

void TextViewFT::ChangeTextWithBlink(const std::string& text, float duration, int times) {
    ChangeText(text);
    // Started after the change, since a new text brings a new sprite and a blink on the old one
    // would go with it.
    StartActionOnRenderSprite(act::blink(duration, times));
}

int TextViewFT::ChangeTextWithBlinkIfDiff(const std::string& text, float duration, int times) {
    // Not 0 means that the same text is already shown, so there is no blink.
    if (ChangeText(text) != 0) return 1;
    StartActionOnRenderSprite(act::blink(duration, times));
    return 0;
}

Sprite* TextViewFT::GetRenderSprite() const {
    return childByTag<Sprite>(kRenderSpriteTag);
}

bool TextViewFT::StartActionOnRenderSprite(RefPtr<Action> action) {
    Sprite* sprite = GetRenderSprite();
    if (!sprite || !action) return false;
    sprite->runAction(std::move(action));
    return true;
}

void TextViewFT::setAnchorPoint(Vec2 anchor) {
    m_textAnchor = anchor;
    RenderSprite_FixPosition();
}

float TextViewFT::GetTextBaseLineAnchor() const {
    const int height = m_measures.ascender + m_measures.descender;
    if (height <= 0) return 0;
    // With ascender 16 and descender 4 this is 4 / 20 = 0.2, the baseline's height above the row's
    // bottom.
    return std::clamp(static_cast<float>(m_measures.descender) / static_cast<float>(height), 0.0f, 1.0f);
}

// Before there is a text, the box is that of one row as wide as it may be.
Vec2 TextViewFT::GetAnchorPosition(Vec2 fraction) const {
    auto [width, height] = size();
    const auto maxWidth = static_cast<float>(m_define.lineMaxWidth);
    // A text wider than its maximum counts as that wide; a maximum of 0 sets no limit.
    if (width <= 0 || (maxWidth > 0 && width > maxWidth)) width = maxWidth;
    if (height <= 0) {
        height = static_cast<float>(m_define.fontSize + m_define.underLine.thickness + 2 * m_define.stroke.thickness);
    }
    return {width * (fraction.x - m_textAnchor.x), height * (fraction.y - m_textAnchor.y)};
}

Vec2 TextViewFT::GetTextEndWorldPosition() const {
    // An empty text leaves the former measures in place, so they must not be used here.
    if (IsTextEmpty()) return toWorld(GetOriginPosition());
    const int baseline = m_measures.endBaseline + m_define.stroke.drawnThickness();
    // Baselines count down from the top left corner, while y in the node runs up. With that corner
    // at (-50, 15), `endX` 80, `endBaseline` 20 and stroke 1, the end is (30, -6).
    return toWorld(GetAnchorPosition({0, 1}) +
                   Vec2{static_cast<float>(m_measures.endX), -static_cast<float>(baseline)});
}

}  // namespace qan
