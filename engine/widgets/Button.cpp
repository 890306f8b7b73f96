/*
 * Draws and runs a push button whose look follows from a few flags. The setters store what each
 * state has and then call refresh, which works out the current state, fits the title, sizes the
 * button and shows one background. Touches go through a small state machine: a tracked touch
 * presses and releases the button as it crosses the edge, and ends in finishTouch, which reports
 * the outcome to the owner's callback. The swelling is applied only in visit, so it never mixes
 * with the node's own scale.
 */
#include "widgets/Button.h"

#include <algorithm>

#include "core/Singleton.h"
#include "scene/NineSlice.h"
#include "text/BitmapLabel.h"
#include "text/TextLabel.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

// Both are behind whatever the owner adds to the button.
constexpr int kBackgroundZ = -2;
constexpr int kTitleZ = -1;

/// The room that the title leaves at each side.
constexpr Size kTitleMargin{12, 4};
constexpr float kPressedZoom = 1.1f;
constexpr float kZoomPerSecond = 2;

struct ClickHookSlot : Singleton<ClickHookSlot> {
    Button::ClickHook hook;
};

/// What a state has of its own, or else what the normal state has, or else `Value{}`.
template <class Value>
Value valueFor(const std::map<ButtonState, Value>& values, ButtonState state) {
    // For a button with normal art only, a lookup for Highlighted finds the normal art; with no
    // art at all, it gives a null pointer.
    auto found = values.find(state);
    if (found == values.end()) found = values.find(ButtonState::Normal);
    return found == values.end() ? Value{} : found->second;
}

}  // namespace

Button::Button(const std::string& normal, const std::string& highlighted, const std::string& disabled) {
    setIgnoresAnchor(false);
    setCascadeColor(true);
    setCascadeOpacity(true);
    // The label has to come before the backgrounds, because setBackground ends in refresh, which
    // uses it.
    setTitleLabel(create<TextLabel>());
    setBackground(normal);
    setBackground(highlighted, ButtonState::Highlighted);
    setBackground(disabled, ButtonState::Disabled);
}

bool Button::init() {
    setTouchEnabled(true);
    return true;
}

void Button::setClickHook(ClickHook hook) {
    ClickHookSlot::sharedInstance().hook = std::move(hook);
}

NineSlice* Button::background(ButtonState state) const {
    const auto found = m_backgrounds.find(state);
    return found == m_backgrounds.end() ? nullptr : found->second.get();
}

void Button::setBackground(const std::string& picture, ButtonState state) {
    setBackground(picture.empty() ? nullptr : create<NineSlice>(picture), state);
}

void Button::setBackground(NineSlice* art, ButtonState state) {
    removeChild(background(state));
    m_backgrounds.erase(state);
    if (art) {
        m_backgrounds[state] = art;
        art->setAnchor(kAnchorCenter);
        if (shader()) art->setShader(shader());
        addChild(art, kBackgroundZ);
    }
    // Taken before refresh stretches the art to the button. Read later, it would give the button's
    // own size, and the natural size would be lost.
    if (state == ButtonState::Normal) m_artSize = art ? art->size() : Size{};
    refresh();
}

std::string Button::title(ButtonState state) const {
    return valueFor(m_titles, state);
}

void Button::setTitle(std::string title, ButtonState state) {
    m_titles[state] = std::move(title);
    refresh();
}

void Button::setTitleColor(Color color, ButtonState state) {
    m_titleColors[state] = color;
    refresh();
}

// The new label starts with no text, so setTitleLabel leaves the stored titles alone and refresh
// fills it in again. The size has no effect on a ".fnt" font.
void Button::setTitleFont(const std::string& font, float size) {
    if (font.ends_with(".fnt")) return setTitleLabel(create<BitmapLabel>("", font));
    setTitleLabel(create<TextLabel>("", size > 0 ? size : TextLabel::kDefaultFontSize, font));
}

void Button::setTitleScale(float scale) {
    m_label->setScale(scale);
    refresh();
}

Label* Button::titleLabel() const {
    return m_label;
}

// Text and colour that the label brings along become those of the normal state. White counts as no
// colour chosen, so a plain new label does not wipe out a title colour set earlier.
void Button::setTitleLabel(Label* label) {
    if (!label) return;
    if (!label->text().empty()) m_titles[ButtonState::Normal] = label->text();
    if (label->color() != kWhite) m_titleColors[ButtonState::Normal] = label->color();
    removeChild(m_label);
    m_label = addChild(label, kTitleZ);
    m_label->setAnchor(kAnchorCenter);
    m_label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    if (shader()) m_label->setShader(shader());
    refresh();
}

void Button::setSize(Size size) {
    m_preferredSize = size;
    refresh();
}

// Covers the parts that exist now. Art and labels set later pick the shader up in setBackground
// and setTitleLabel.
void Button::setShader(ShaderProgram* shader) {
    Layer::setShader(shader);
    m_label->setShader(shader);
    for (const auto& [state, art] : m_backgrounds) art->setShader(shader);
}

ButtonState Button::state() const {
    if (!m_enabled) return ButtonState::Disabled;
    if (m_pressed || m_highlighted) return ButtonState::Highlighted;
    return m_selected ? ButtonState::Selected : ButtonState::Normal;
}

void Button::setEnabled(bool enabled) {
    // Set before the touch is finished, so that the refresh and the callback on the way already
    // find the button disabled.
    m_enabled = enabled;
    if (!enabled && m_tracking) finishTouch(ControlEvent::TouchCancel);
    refresh();
}

void Button::setSelected(bool selected) {
    m_selected = selected;
    refresh();
}

void Button::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    refresh();
}

void Button::refresh() {
    const bool fixedWidth = m_preferredSize.width > 0;
    // A narrow button gives the title half its width instead of losing nearly all to margins: 160
    // leaves 136, but 40 leaves 20 rather than 16.
    const float titleRoom = std::max(m_preferredSize.width - 2 * kTitleMargin.width, m_preferredSize.width / 2);
    // The limit is in the label's own units, before its scale: 136 points of room at scale 0.5
    // allow 272. The test for a positive scale also prevents a division by zero.
    m_label->setMaxWidth(fixedWidth && m_label->scale().x > 0 ? titleRoom / m_label->scale().x : 0);
    m_label->setText(title(state()));
    m_label->setColor(valueFor(m_titleColors, state()));

    const Size text = m_label->scaledSize();
    // Without a title there are no margins either, so a button of art alone is exactly as large as
    // its art.
    const Size titled =
        text == Size() ? text : Size(text.width + 2 * kTitleMargin.width, text.height + 2 * kTitleMargin.height);
    // The base class's setter, because the button's own would store this result as the preferred
    // size and call refresh again without end. Each side is decided separately.
    Layer::setSize({fixedWidth ? m_preferredSize.width : std::max(m_artSize.width, titled.width),
                    m_preferredSize.height > 0 ? m_preferredSize.height : std::max(m_artSize.height, titled.height)});

    m_label->setPosition(size().center());
    const RefPtr<NineSlice> shown = valueFor(m_backgrounds, state());
    for (const auto& [state, art] : m_backgrounds) {
        art->setSize(size());
        art->setPosition(size().center());
        art->setVisible(art == shown);
    }
}

void Button::visit(Renderer& renderer, const Transform& parentToWorld) {
    // The shift keeps the centre still while the rest grows around it: with the centre at x = 100
    // and a zoom of 1.1, 110 - 10 is 100 again.
    const Vec2 center = toParentTransform().apply(size().center());
    Layer::visit(renderer, parentToWorld * Transform{{m_zoom, 0}, {0, m_zoom}, center * (1 - m_zoom)});
}

void Button::setPressed(bool pressed) {
    m_pressed = pressed;
    refresh();
    if (!m_zoomsOnTouchDown) return;
    // Not one of the node's own timers: a click that pauses the screen would leave the button swollen.
    m_zoomTimer = Scheduler::sharedInstance().every(0, [this](float elapsed) { animateZoom(elapsed); });
}

void Button::animateZoom(float elapsed) {
    const float target = m_pressed ? kPressedZoom : 1;
    const float step = kZoomPerSecond * elapsed;
    // Moves by one step at most and lands exactly on the target, which is why the comparison below
    // may be exact. Swelling from 1 to 1.1 takes about 0.05 seconds.
    m_zoom = std::clamp(target, m_zoom - step, m_zoom + step);
    if (m_zoom == target) m_zoomTimer.cancel();
}

bool Button::onTouchBegan(const Touch& touch) {
    if (m_tracking || !isShownAt(*this, touch.location)) return false;
    if (!m_enabled) {
        if (!m_whyDisabled) return false;
        // Tracked without being pressed: no event is sent, and onTouchEnded gives the explanation.
        return m_tracking = m_explaining = true;
    }
    m_tracking = true;
    setPressed(true);
    send(ControlEvent::TouchDown);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (!m_tracking || m_explaining || yieldToScrollView(*this, touch)) return;
    const bool inside = isShownAt(*this, touch.location);
    // Events go out only when the finger crosses the edge, not on each move.
    if (inside == m_pressed) return;
    setPressed(inside);
    send(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
}

void Button::onTouchEnded(const Touch& touch) {
    if (!m_tracking) return;
    if (m_explaining) {
        m_tracking = m_explaining = false;
        // A copy, because the callback may replace itself. The button may also have been enabled
        // during the touch, and then there is nothing to explain.
        const std::function<void()> why = m_whyDisabled;
        if (!m_enabled && why && isShownAt(*this, touch.location)) why();
        return;
    }
    if (!isShownAt(*this, touch.location)) return finishTouch(ControlEvent::TouchUpOutside);
    finishTouch(ControlEvent::TouchUpInside);
    if (const ClickHook hook = ClickHookSlot::sharedInstance().hook) hook(*this);
}

void Button::onTouchCancelled(const Touch&) {
    if (m_explaining) return void(m_tracking = m_explaining = false);
    if (m_tracking) finishTouch(ControlEvent::TouchCancel);
}

// The touch is over before the callback hears of it, so a callback that disables the button does
// not set off a second, cancelling event.
void Button::finishTouch(ControlEvent event) {
    m_tracking = false;
    setPressed(false);
    send(event);
}

void Button::send(ControlEvent event) {
    // A copy, because the callback may replace itself.
    if (const auto callback = m_callbacks[event]) callback();
}

}  // namespace qan
