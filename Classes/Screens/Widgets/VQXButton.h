#pragma once

#include <functional>
#include <string>

#include "Widgets/ClickHook.h"
#include "scene/Layer.h"

namespace qan {

class Sprite;
class TextLabel;

enum class KSButtonState { Normal, Pressed, Disabled };

/// A button of up to three pictures, placed by its lower left corner. Its colour and opacity reach what is on it, and
/// it takes no touch while it is wholly transparent.
class VQXButton : public Layer {
public:
    /// Any picture may be null, or have an empty name. The button takes the size of the normal one.
    explicit VQXButton(Sprite* normal = nullptr, Sprite* selected = nullptr, Sprite* disabled = nullptr);
    explicit VQXButton(const std::string& normal, const std::string& selected = {}, const std::string& disabled = {});

    /// Sets what every button calls before its own callback, and returns the former hook.
    static ClickHook setClickHook(ClickHook hook);

    /// What a tap does, after the hook.
    void onTap(std::function<void()> callback) { m_callback = std::move(callback); }
    /// The same as `onTap`, under the name that the button has always had.
    void setTouchEventCallBack(std::function<void()> callback) { onTap(std::move(callback)); }
    void setButtonImage(Sprite* normal, Sprite* selected, Sprite* disabled, bool sizeToNormal = true);
    /// The picture that is shown; may be null.
    Sprite* currentImage() const;
    /// Makes the title, or changes it.
    TextLabel* addButtonText(const std::string& text, const std::string& font, float fontSize, Color color);

    KSButtonState getButtonState() const { return m_state; }
    void setButtonState(KSButtonState state);
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    void setZoomOnTouchDown(bool zooms) { m_zoomOnTouchDown = zooms; }

    void setSize(Size size) override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    /// Whether the whole of the button's size takes touches, and not only its picture.
    bool m_useContentRect = false;

private:
    bool isHit(const Touch& touch) const;
    void setPressed(bool pressed);
    void showState();

    RefPtr<Sprite> m_normal;
    RefPtr<Sprite> m_selected;
    RefPtr<Sprite> m_disabled;
    RefPtr<TextLabel> m_title;
    std::function<void()> m_callback;
    KSButtonState m_state = KSButtonState::Normal;
    bool m_zoomOnTouchDown = false;
};

}  // namespace qan
