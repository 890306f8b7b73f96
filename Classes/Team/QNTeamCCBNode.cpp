/*
 * Switches the posture area between three panels that share one place: picker, super talents and
 * buffs. The panels report taps through the listener calls, and each handler sets the visibility
 * of all three so that one remains. A super talent chosen on the way back goes to the server.
 */
#include "Team/QNTeamCCBNode.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Guide/QNGuideManager.h"
#include "PBCommon.pb.h"
#include "PBPosture.pb.h"
#include "Resources/Layouts.h"
#include "Team/QNBuffList.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"

namespace qan {

using namespace protocol;

void QNTeamCCBNode::bindLayout(LayoutBinder& layout) {
    layout.require("m_power", m_power);
    layout.require("m_speed", m_speed);
    layout.require("m_gover", m_gover);
    layout.require("m_postureBoard", m_postureBoard);
    layout.require("m_talentList", m_talentList);
    layout.require("m_talentInfo", m_talentInfo);
}

void QNTeamCCBNode::onLayoutLoaded() {
    m_talentInfo->setVisible(false);
}

void QNTeamCCBNode::onEnter() {
    QNLayer::onEnter();
    m_talentList->setListener(this);
    m_talentInfo->setListener(this);
}

void QNTeamCCBNode::setPowerSpeed(int power, int speed) {
    m_power->setText(std::to_string(power));
    m_speed->setText(std::to_string(speed));
}

void QNTeamCCBNode::setGoverForce(int used, int maximum) {
    m_gover->setText(fmt::format("{}/{}", used, maximum));
}

void QNTeamCCBNode::showPostures() {
    m_talentList->showPostures();
}

// Growing the height by `below` and moving down by half of it keeps a centred board's top edge in
// place: 80 more height lowers y by 40. Calls add up, and the buffs' panel copies the picker's
// position when made, so call this once, before that.
void QNTeamCCBNode::makeRoomUnderPostures(float below, float lift) {
    const Size board = m_postureBoard->size();
    m_postureBoard->setSize({board.width, board.height + below});
    m_postureBoard->setY(m_postureBoard->position().y - below / 2);
    for (Node* area : {static_cast<Node*>(m_talentList.get()), static_cast<Node*>(m_talentInfo.get())})
        area->setY(area->position().y + lift);
}

Button* QNTeamCCBNode::getSlotButton(int slot) const {
    return slot >= 0 && slot < kSlots ? childByTag<Button>(slot + kFirstSlotTag) : nullptr;
}

void QNTeamCCBNode::showPicker() {
    if (m_buffList) m_buffList->setVisible(false);
    m_talentList->setVisible(true);
    m_talentInfo->setVisible(false);
}

// A posture without a record leaves the area as it is; a closed one still opens, to tell what its
// talents need.
void QNTeamCCBNode::QNTalentList_selectNotify(int posture) {
    const PostureData* shown = playerData().getPosture(posture);
    if (!shown) return;
    if (m_buffList) m_buffList->setVisible(false);
    m_talentList->setVisible(false);
    m_talentInfo->setVisible(true);
    m_talentInfo->setPosture(*shown);
}

// The picker returns at once, without waiting for the server; -1 means that nothing was tapped and
// sends no request.
void QNTeamCCBNode::QNTalentInfo_backNotify(int postureId, int superTalentId) {
    showPicker();
    if (superTalentId != -1) selectSkill(postureId, superTalentId);
}

void QNTeamCCBNode::QNTalentInfo_buffClick() {
    // Built on the first tap and kept. If loading fails, the area stays unchanged and the next tap
    // tries again.
    if (!m_buffList) {
        m_buffList = readCCBNode<QNBuffList>("ccbi/team_buff_bg.ccbi");
        if (!m_buffList) return;
        m_buffList->setListener(this);
        m_buffList->setPosition(m_talentList->position());
        addChild(m_buffList);
    }
    m_buffList->updateBuffs();
    m_buffList->setVisible(true);
    m_talentList->setVisible(false);
    m_talentInfo->setVisible(false);
}

void QNTeamCCBNode::onAwakeBtnClick() {
    showPicker();
}

// The record is told of the choice before the request leaves, so it knows what was asked when the
// answer comes.
void QNTeamCCBNode::selectSkill(int postureId, int superTalentId) {
    MsgPostureSetRequest choice;
    choice.set_postureid(postureId);
    choice.set_supertalentid(superTalentId);
    // The record applies a granted choice, and the screen redraws the postures from the hero's event.
    playerData().expectPostureChoice(postureId, superTalentId);
    request<bool>(kPostureSet, choice, [](const bool*) { guideManager().unlockWait(); });
}

}  // namespace qan
