/*
 * Shows one of up to three pictures for the current state and turns a touch into a tap. The touch
 * handlers move the state between normal and pressed through setButtonState, which calls showState
 * only on a change; showState then updates the visible picture and, if enabled, the zoom. A
 * release still over the button calls the shared hook and then the button's own callback.
 */
#include "Widgets/VQXButton.h"

#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr int kZoomActionTag = static_cast<int>(0xabab0001);
constexpr float kZoomDuration = 0.05f;
constexpr float kPressedScale = 1.1f;
/// Behind the title and whatever the owner adds, also after the pictures are replaced.
constexpr int kImageZ = -1;

Sprite* spriteOrNull(const std::string& name) {
    return name.empty() ? nullptr : create<Sprite>(name);
}

}  // namespace

VQXButton::VQXButton(Sprite* normal, Sprite* selected, Sprite* disabled) {
    setIgnoresAnchor(false);
    setAnchor({});
    setCascadeColor(true);
    setCascadeOpacity(true);
    enableTouches(kButtonTouchPriority);
    Layer::setSize({});
    setButtonImage(normal, selected, disabled);
}

VQXButton::VQXButton(const std::string& normal, const std::string& selected, const std::string& disabled)
    : VQXButton(spriteOrNull(normal), spriteOrNull(selected), spriteOrNull(disabled)) {}

ClickHook VQXButton::setClickHook(ClickHook hook) {
    return ClickHookOf<VQXButton>::sharedInstance().replace(std::move(hook));
}

void VQXButton::setButtonImage(Sprite* normal, Sprite* selected, Sprite* disabled, bool sizeToNormal) {
    for (Sprite* old : {m_normal, m_selected, m_disabled}) removeChild(old);
    m_normal = addChild(normal, kImageZ);
    m_selected = addChild(selected, kImageZ);
    m_disabled = addChild(disabled, kImageZ);
    // Without sizeToNormal or a normal picture the button keeps its size. setSize has to run even
    // then, because it also centres the new pictures.
    setSize(sizeToNormal && normal ? normal->boundingBox().size : size());
    showState();
}

Sprite* VQXButton::currentImage() const {
    // Pressed needs both pictures: without a selected one the normal one stays. A disabled button
    // without a picture for that state also falls back to the normal one.
    if (m_state == KSButtonState::Pressed && m_normal && m_selected) return m_selected;
    if (m_state == KSButtonState::Disabled && m_disabled) return m_disabled;
    return m_normal;
}

TextLabel* VQXButton::addButtonText(const std::string& text, const std::string& font, float fontSize, Color color) {
    if (!m_title) {
        m_title = addChild(create<TextLabel>());
        m_title->setPosition(size().center());
    }
    m_title->setFontName(font);
    m_title->setFontSize(fontSize);
    m_title->setText(text);
    m_title->setColor(color);
    return m_title;
}

void VQXButton::setButtonState(KSButtonState state) {
    // The exchange returns the former state, so repeated moves inside a pressed button don't
    // restart the zoom.
    if (std::exchange(m_state, state) != state) showState();
}

void VQXButton::setSize(Size size) {
    Layer::setSize(size);
    for (Sprite* image : {m_normal, m_selected, m_disabled}) {
        if (image) image->setPosition(size.center());
    }
}

void VQXButton::showState() {
    // Ends a zoom still running under this tag before another one sets the scale.
    stopAction(kZoomActionTag);
    if (m_zoomOnTouchDown) {
        runAction(act::scaleTo(kZoomDuration, m_state == KSButtonState::Pressed ? kPressedScale : 1), kZoomActionTag);
    }
    for (Sprite* image : {m_normal, m_selected, m_disabled}) {
        if (image) image->setVisible(image == currentImage());
    }
}

void VQXButton::onEnter() {
    Layer::onEnter();
    showState();
}

bool VQXButton::isHit(const Touch& touch) const {
    if (m_state == KSButtonState::Disabled || isClippedAt(*this, touch.location)) return false;
    if (m_useContentRect) return containsWorldPoint(touch.location);
    return currentImage() && currentImage()->boundingBox().contains(toLocal(touch.location));
}

void VQXButton::setPressed(bool pressed) {
    // The owner may have disabled the button under the finger.
    if (m_state != KSButtonState::Disabled) setButtonState(pressed ? KSButtonState::Pressed : KSButtonState::Normal);
}

bool VQXButton::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || opacity() == 0 || !isHit(touch)) return false;
    setPressed(true);
    return true;
}

void VQXButton::onTouchMoved(const Touch& touch) {
    // When yieldToScrollView returns true, the state is left alone here. Otherwise it follows the
    // finger: normal outside the button, pressed again on return.
    if (!yieldToScrollView(*this, touch)) setPressed(isHit(touch));
}

void VQXButton::onTouchEnded(const Touch& touch) {
    // Read before setPressed(false), which may swap the picture whose box isHit measures.
    const bool clicked = isHit(touch);
    setPressed(false);
    if (!clicked) return;
    ClickHookOf<VQXButton>::sharedInstance().call(*this);
    // The copy keeps the function alive if the callback replaces itself through onTap.
    if (const auto callback = m_callback) callback();
}

void VQXButton::onTouchCancelled(const Touch&) {
    setPressed(false);
}

}  // namespace qan
