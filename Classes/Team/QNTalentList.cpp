/*
 * Turns taps on the posture buttons into calls to the listener, and draws the current posture and
 * the locks from the player's record whenever showPostures is called.
 */
#include "Team/QNTalentList.h"

#include <string>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "PBCommon.pb.h"
#include "Sound/QNSoundManager.h"
#include "Team/QNTeamCtrlsListener.h"
#include "layout/Timelines.h"

namespace qan {

void QNTalentList::bindLayout(LayoutBinder& layout) {
    layout.require("m_talent", m_talents);
    layout.require("m_lock", m_locks);
    // The layout counts from 1 and the code from 0: onTalent1Click reports posture 0.
    for (int posture = 0; posture < kPostures; ++posture)
        layout.onTap("onTalent" + std::to_string(posture + 1) + "Click", [this, posture] { onPostureTap(posture); });
    layout.onTap("onBuffClick", [this] {
        if (m_listener) m_listener->QNTalentInfo_buffClick();
    });
}

void QNTalentList::showPostures() {
    const int current = playerData().getCurrentPosture();
    // Posture 0 plays "select1"; a value outside 0 to 2 starts no timeline.
    if (current >= 0 && current < kPostures) runTimeline(this, "select" + std::to_string(current + 1));
    for (int posture = 0; posture < kPostures; ++posture) {
        const protocol::PostureData* record = playerData().getPosture(posture);
        // A posture that the record lacks counts as closed.
        m_locks[posture]->setVisible(!record || !record->open());
    }
}

bool QNTalentList::showsLock(int posture) const {
    return posture >= 0 && posture < kPostures && m_locks[posture]->isVisible();
}

Button* QNTalentList::postureButton(int posture) const {
    return posture >= 0 && posture < kPostures ? m_talents[posture].get() : nullptr;
}

// Locked postures are reported as well; what opens is up to the listener.
void QNTalentList::onPostureTap(int posture) {
    QNSoundManager::sharedInstance().playEffect("sound/tab_click.mp3");
    if (m_listener) m_listener->QNTalentList_selectNotify(posture);
}

}  // namespace qan
