/*
 * Flips a wrapped radio image when a touch that began on it ends, then reports the new state
 * through `m_call`.
 */
#include "Widgets/VQXRadioTouch.h"

#include "Widgets/VQXRadio.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr int kRadioTouchPriority = -1;

}  // namespace

VQXRadioTouch::VQXRadioTouch(const std::string& background, const std::string& onImage)
    : m_radio(addChild(VQXRadio::createWithBGOn(background, onImage))) {}

bool VQXRadioTouch::init() {
    if (!m_radio) return false;
    setSize(m_radio->size());
    enableTouches(kRadioTouchPriority);
    return true;
}

VQXRadio& VQXRadioTouch::radio() const {
    return *m_radio;
}

bool VQXRadioTouch::onTouchBegan(const Touch& touch) {
    return isShownAt(*m_radio, touch.location);
}

void VQXRadioTouch::onTouchEnded(const Touch&) {
    m_radio->setOn(!m_radio->isOn());
    // The callback is copied before it runs, so it may replace or clear `m_call` without
    // destroying the function being executed.
    if (const auto call = m_call) call(m_radio->isOn());
}

}  // namespace qan
