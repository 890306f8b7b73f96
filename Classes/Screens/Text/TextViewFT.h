#pragma once

#include <string>

#include "Text/FTH_Defines.h"
#include "scene/Node.h"

namespace qan {

class Sprite;
class Texture;

/// The chat's label: a text in a texture of its own, with an outline, an underline and a strike-through. The `Prepare`
/// calls only set it up, and nothing changes until `Make`. `GlobalFreeType` must have loaded its face by then.
///
///     auto* line = addChild(create<TextViewFT>());
///     line->Prepare_Text(message, 20, kWhite, 255);
///     line->Prepare_Stroke(1, kBlack, 255);
///     line->Make();
class TextViewFT : public Node {
public:
    using PixelMode = FTH::PixelMode;
    enum class IndentationType { Advances, Pixels };

    /// What `Make` returns. After any failure but `kEmptyText` the former picture stays.
    enum MakeResult : int {
        kMade = 0,
        kEmptyText = -2,
        kNotUtf8 = -10,
        kCutUcs2 = -11,
        kCutUcs4 = -12,
        kNoPixels = -20,  ///< No face is loaded, no character is visible, or the text cannot be laid out.
    };

    // Setters of one value return 1 when it is what it was, and otherwise 0. A thickness also switches its line on, or
    // off when it is 0.

    int Prepare_Text(const std::string& text) { return store(m_text, text); }
    int Prepare_FontSize(int size) { return store(m_define.fontSize, size); }
    int Prepare_TextColor(Color color) { return storeColor(m_define.color, color); }
    int Prepare_TextAlpha(uint8_t alpha) { return store(m_define.color.a, alpha); }
    int Prepare_PixelMode(PixelMode mode) { return store(m_define.pixelMode, mode); }
    int Prepare_BGColor(Color color) { return storeColor(m_define.background, color); }
    int Prepare_BGAlpha(uint8_t alpha) { return store(m_define.background.a, alpha); }
    int Prepare_LineGap(int gap) { return store(m_define.lineGap, gap); }
    int Prepare_LineMaxWidth(int width) { return store(m_define.lineMaxWidth, width); }
    int Prepare_LineMaxRows(int rows) { return store(m_define.lineMaxRows, rows); }

    int Prepare_StrokeEnable(bool enabled) { return store(m_define.stroke.enabled, enabled); }
    int Prepare_StrokeSize(int size) { return storeThickness(m_define.stroke, size); }
    int Prepare_StrokeColor(Color color) { return storeColor(m_define.stroke.color, color); }
    int Prepare_StrokeAlpha(uint8_t alpha) { return store(m_define.stroke.color.a, alpha); }

    int Prepare_UnderLineEnable(bool enabled) { return store(m_define.underLine.enabled, enabled); }
    int Prepare_UnderLineThick(int thickness) { return storeThickness(m_define.underLine, thickness); }
    int Prepare_UnderLineColor(Color color) { return storeColor(m_define.underLine.color, color); }
    int Prepare_UnderLineAlpha(uint8_t alpha) { return store(m_define.underLine.color.a, alpha); }

    int Prepare_DeleteLineEnable(bool enabled) { return store(m_define.deleteLine.enabled, enabled); }
    int Prepare_DeleteLineThick(int thickness) { return storeThickness(m_define.deleteLine, thickness); }
    int Prepare_DeleteLineColor(Color color) { return storeColor(m_define.deleteLine.color, color); }
    int Prepare_DeleteLineAlpha(uint8_t alpha) { return store(m_define.deleteLine.color.a, alpha); }
    /// Kept within -1 (the descender) and 1 (the ascender).
    int Prepare_DeleteLineAnchor(float anchor);

    void Prepare_Text(const std::string& text, int size, Color color, uint8_t alpha);
    void Prepare_Line(int gap, int maxWidth, int maxRows);
    void Prepare_BG(Color color, uint8_t alpha) { m_define.background = color.withAlpha(alpha); }
    void Prepare_Stroke(int size, Color color, uint8_t alpha) { m_define.stroke = lineOf(size, color, alpha); }
    void Prepare_UnderLine(int thickness, Color color, uint8_t alpha) {
        m_define.underLine = lineOf(thickness, color, alpha);
    }
    void Prepare_DeleteLine(int thickness, Color color, uint8_t alpha, float anchor);
    void Prepare_Indentation(IndentationType type, int value);

    // Drawing. The `Change` calls prepare and make in one. They return 0, whatever `Make` said, or not 0 when there was
    // nothing to do: the value is the same, and is already shown.

    MakeResult Make();
    /// Lays the text out as `Make` would, for its measures alone: nothing is painted, and what is shown stays.
    MakeResult Measure();
    int ChangeText(const std::string& text, bool force = false);
    int ChangeTextColor(Color color, uint8_t alpha, bool force = false);
    /// Blinks even when the text is the same.
    void ChangeTextWithBlink(const std::string& text, float duration, int times);
    int ChangeTextWithBlinkIfDiff(const std::string& text, float duration, int times);

    const std::string& GetText() const { return m_text; }
    bool IsTextEmpty() const { return m_text.empty(); }
    /// The measures of what was last made.
    const FTH::FTH_TextTexture& GetTextTexture() const { return m_measures; }
    /// Null while nothing is shown.
    Sprite* GetRenderSprite() const;
    /// False when nothing is shown.
    bool StartActionOnRenderSprite(RefPtr<Action> action);

    // Places.

    /// The point of the text that stands at the node's position; its middle at first. Use it in place of `setAnchor`.
    void setAnchorPoint(Vec2 anchor);
    /// The anchor's y that puts the baseline of one row at the node's position.
    float GetTextBaseLineAnchor() const;
    /// In the node's space, a point given in fractions of the text's size.
    Vec2 GetAnchorPosition(Vec2 fraction) const;
    Vec2 GetOriginPosition() const { return GetAnchorPosition({0, 0}); }
    Vec2 GetWorldPosition() const { return toWorld({0, 0}); }
    /// Where more text would go on: the end of the last baseline.
    Vec2 GetTextEndWorldPosition() const;

private:
    template <class T>
    static int store(T& field, const T& value) {
        if (field == value) return 1;
        field = value;
        return 0;
    }
    static int storeColor(Color& field, Color color) { return store(field, color.withAlpha(field.a)); }
    static int storeThickness(FTH::FTH_LineDefine& line, int thickness);
    static FTH::FTH_LineDefine lineOf(int thickness, Color color, uint8_t alpha) {
        return {thickness != 0, thickness, color.withAlpha(alpha)};
    }

    MakeResult layOutText(bool paint);
    void RenderSprite_UpdateTexture(Texture* texture);
    void RenderSprite_FixPosition();

    FTH::FTH_TextDefine m_define;
    FTH::FTH_TextTexture m_measures;
    std::string m_text;
    Vec2 m_textAnchor{0.5f, 0.5f};
};

}  // namespace qan
