#pragma once

#include <functional>
#include <map>
#include <string>

#include "scene/Layer.h"

namespace qan {

class Label;
class NineSlice;

/// When several apply, the last one here is shown. A state with no art, title or colour of its own uses the normal one.
enum class ButtonState { Normal, Selected, Highlighted, Disabled };

enum class ControlEvent { TouchDown, DragExit, DragEnter, TouchUpInside, TouchUpOutside, TouchCancel };

/// A push button of stretchable art and a title, anchored at its centre. It takes no touch while it is disabled,
/// hidden or scrolled out of sight, and a drag that starts on it scrolls the list that it is in.
///
///     auto* ok = addChild(create<Button>("ui_button2_nor.png", "ui_button2_sel.png"));
///     ok->setTitle("OK");
///     ok->setSize({160, 80});
///     ok->onTap([this] { close(); });
class Button : public Layer {
public:
    using ClickHook = std::function<void(Node& clicked)>;

    /// The pictures of three states; an empty name means none.
    explicit Button(const std::string& normal = {}, const std::string& highlighted = {},
                    const std::string& disabled = {});

    /// Sets what every button calls after its own click callback, until the singletons are purged.
    static void setClickHook(ClickHook hook);

    /// The state's own art, or null.
    NineSlice* background(ButtonState state = ButtonState::Normal) const;
    void setBackground(NineSlice* art, ButtonState state = ButtonState::Normal);
    void setBackground(const std::string& picture, ButtonState state = ButtonState::Normal);

    /// The title shown in a state. One that is too long for the button shrinks.
    std::string title(ButtonState state = ButtonState::Normal) const;
    void setTitle(std::string title, ButtonState state = ButtonState::Normal);
    void setTitleColor(Color color, ButtonState state = ButtonState::Normal);
    /// A ".fnt" file, whose size is its own, or a scalable font ("" is the default one). It serves all states.
    void setTitleFont(const std::string& font, float size = 0);
    void setTitleScale(float scale);
    /// The label that shows the title in all states; never null. Its text and colour are the button's to set.
    Label* titleLabel() const;
    void setTitleLabel(Label* label);

    /// The preferred size. Along a side of 0, as at first, the button is as large as its normal art and its title.
    void setSize(Size size) override;

    ButtonState state() const;
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    /// Keeps the pressed look, as for the current tab, until it is unset: touches do not change it.
    void setHighlighted(bool highlighted);
    /// Whether the button swells under the finger. On at first. Its scale is left alone.
    void setZoomOnTouchDown(bool zooms) { m_zoomsOnTouchDown = zooms; }

    /// An event has one callback: setting it again replaces it.
    void on(ControlEvent event, std::function<void()> callback) { m_callbacks[event] = std::move(callback); }
    /// What a tap does: a touch that ends on the button.
    void onTap(std::function<void()> callback) { on(ControlEvent::TouchUpInside, std::move(callback)); }
    /// What a tap does while the button is disabled, which is to say why. With it, the disabled button takes its
    /// touches, and still does not press or swell.
    void onTapWhileDisabled(std::function<void()> callback) { m_whyDisabled = std::move(callback); }

    bool init() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void setShader(ShaderProgram* shader) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void refresh();
    void setPressed(bool pressed);
    void animateZoom(float elapsed);
    void finishTouch(ControlEvent event);
    void send(ControlEvent event);

    std::map<ButtonState, RefPtr<NineSlice>> m_backgrounds;
    std::map<ButtonState, std::string> m_titles;
    std::map<ButtonState, Color> m_titleColors;
    std::map<ControlEvent, std::function<void()>> m_callbacks;
    RefPtr<Label> m_label;
    Size m_preferredSize;
    Size m_artSize;

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_zoomsOnTouchDown = true;

    std::function<void()> m_whyDisabled;
    bool m_tracking = false;    // a touch that may still become a click
    bool m_explaining = false;  // and it began while the button was disabled
    bool m_pressed = false;     // and it is on the button
    float m_zoom = 1;
    Timer m_zoomTimer;
};

}  // namespace qan
