/*
 * A menu button built from one table entry, which can hop and carry two optional labels, each on
 * its own picture. The labels are made on first use and their members are null while nothing is
 * shown, so a null member is what tells the rest of the code to build afresh. Hopping moves the
 * button itself, so its resting place is kept apart in `m_home`.
 */
#include "UI/Hud/MenuButton.h"

#include "UI/Countdown.h"
#include "UI/QNEffect.h"
#include "UI/UIConstants.h"
#include "core/Clock.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFontSize = 20;
constexpr float kLabelMargin = 10;
constexpr float kBadgeInset = 20;
constexpr float kBoardDrop = 14;
constexpr Color kTimeColor{0, 255, 120};

// Empties the member first, then takes the picture off the button, and the label goes with it as
// its child.
void removeWithPicture(RefPtr<TextLabel>& label) {
    if (label) std::exchange(label, nullptr)->parent()->removeFromParent();
}

}  // namespace

MenuButton::MenuButton(const MenuEntry& entry) : VQXButton(std::string(entry.name) + ".png") {
    setName(entry.name);
    setTag(entry.guideTag);
    setAnchor({0.5f, 0.5f});
    setZoomOnTouchDown(true);
    setTouchPriority(kTopTouchPriority);
    // Holds a reference to the entry, not a copy, so the entry must outlive the button.
    onTap([&entry] { entry.open(); });
}

// The state is read before the hop is stopped, then a running hop starts again from the new place.
void MenuButton::setHome(Vec2 home) {
    const bool hopping = hasAction(QNEffect::kBlinkActionTag);
    m_home = home;
    setHopping(false);
    setHopping(hopping);
}

void MenuButton::setHopping(bool hopping) {
    if (hopping) return QNEffect::makeNodeBlink(this);
    stopAction(QNEffect::kBlinkActionTag);
    setPosition(m_home);
}

void MenuButton::setButtonTip(int count) {
    setHopping(count != 0);
    if (count == 0) return removeWithPicture(m_count);
    const Vec2 corner{size().width - kBadgeInset, size().height - kBadgeInset};
    labelOn(m_count, "ui_circle_bg_small.png", corner).setText(std::to_string(count));
}

// The countdown must stop before the text is set, or it would write over it. Clearing the end time
// lets a later countdown start in any case.
void MenuButton::setButtonShowValue(const std::string& value) {
    if (value.empty()) return removeWithPicture(m_value);
    TextLabel& label = valueLabel();
    stopCountdown(label);
    m_valueEnd = 0;
    label.setText(value);
}

void MenuButton::setButtonShowValue(int64_t seconds) {
    // Told again of the same wait, as the model counts it too, it goes on counting.
    const int64_t end = Clock::sharedInstance().unixSeconds() + seconds;
    // Told 60 seconds at time 1000 and 50 at time 1010, both give the end 1060, and the second
    // call changes nothing.
    if (m_value && m_valueEnd == end) return;
    m_valueEnd = end;
    countDown(valueLabel(), {.seconds = seconds, .onZero = [this] { removeWithPicture(m_value); }});
}

TextLabel& MenuButton::valueLabel() {
    TextLabel& label = labelOn(m_value, "menu_timeboard.png", {size().width / 2, -kBoardDrop});
    label.setColor(kTimeColor);
    return label;
}

// `picture` and `center` count only when the label is made; later calls return the existing one as
// it stands.
TextLabel& MenuButton::labelOn(RefPtr<TextLabel>& label, const char* picture, Vec2 center) {
    if (!label) {
        auto* plate = addChild(create<Sprite>());
        plate->setFrame(picture);
        plate->setPosition(center);
        label = plate->addChild(create<TextLabel>("", kFontSize));
        label->setPosition(plate->size().center());
        label->setMaxWidth(plate->size().width - kLabelMargin);
    }
    return *label;
}

}  // namespace qan
