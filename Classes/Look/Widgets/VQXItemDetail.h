#pragma once

#include <functional>
#include <map>
#include <string>

#include "scene/Layer.h"

namespace qan {

class Button;

/// Told that a pop-up of a thing hides, by a touch beside it or by an action.
class VQXItemDetailListener {
public:
    virtual void onDetailHideNotify() = 0;

protected:
    ~VQXItemDetailListener() = default;
};

/// The base of the pop-ups that describe one thing: a panel of lines with a column of buttons beside it, which keeps
/// itself inside the window. A touch elsewhere hides it and goes on to what lies below.
class VQXItemDetail : public Layer {
public:
    static constexpr float s_detailWidth = 280;
    static constexpr float s_lineHeight = 30;

    VQXItemDetail();

    virtual void show() {}
    /// Only tells `m_detailListener`: taking the pop-up away is for subclasses.
    virtual void hide();

    const std::string& getFontName() const { return m_fontName; }
    void setFontName(std::string name) { m_fontName = std::move(name); }

    /// Each adds a line whose top is at `y`, and lowers `y` past it: a wrapped text, or a name and its value.
    void addAttri(Node* parent, const std::string& text, Color color, float& y) const;
    void addAttri(Node* parent, const std::string& name, const std::string& value, Color color, float& y) const;

    /// Puts a button under those already in the column, which stands left of the panel, and returns it.
    Button* addButton(Button* button, int id);
    /// Moves the buttons to the right of the panel. False changes nothing.
    void setButtonsRight(bool right);
    /// What a tap on the button of that id does; replaces an earlier one.
    void onTap(int id, std::function<void()> event) { m_events[id] = std::move(event); }
    /// The same as `onTap`, under the name that the pop-up has always had.
    void registerButtonEvent(int id, std::function<void()> event) { onTap(id, std::move(event)); }

    /// Places the panel's lower left corner as near as the window allows. Set the size and add the buttons first.
    void setPosition(Vec2 position) override;

    /// Told when the pop-up hides; none at first.
    VQXItemDetailListener* m_detailListener = nullptr;

private:
    void placeColumn();
    void fireButtonEvent(int id);

    std::string m_fontName;
    RefPtr<Node> m_column;
    bool m_buttonsRight = false;
    std::map<int, std::function<void()>> m_events;
};

}  // namespace qan
