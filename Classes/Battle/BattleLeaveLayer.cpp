/*
 * Closes the pop-up on either button and then calls what the owner has set; an unset callback just
 * closes it. offerReplay() stores its callback before it shows the button.
 */
#include "Battle/BattleLeaveLayer.h"

namespace qan {

void BattleLeaveLayer::bindLayout(LayoutBinder& layout) {
    layout.require("m_replay", m_replay);
    layout.onTap("onReplayClick", [this] { closeAndCall(m_onReplay); });
    layout.onTap("onCompleteClick", [this] { closeAndCall(onComplete); });
}

void BattleLeaveLayer::offerReplay(std::function<void()> onReplay) {
    m_onReplay = std::move(onReplay);
    m_replay->setVisible(true);
}

void BattleLeaveLayer::closeAndCall(const std::function<void()>& callback) {
    closePopup();
    if (callback) callback();
}

}  // namespace qan
