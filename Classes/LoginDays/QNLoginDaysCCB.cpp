/*
 * Draws the board from its own copy of the campaign. setData stores that copy, builds the strip of
 * days on its first call, and then refreshes the cards, the pet and the prizes. Tapping a day
 * leads through setCurIdx to showPrize, so what is shown follows from m_campaign and m_curIdx.
 * Claiming and closing are left to the listener.
 */
#include "LoginDays/QNLoginDaysCCB.h"

#include <algorithm>

#include "Data/QNLists.h"
#include "Localize/Text.h"
#include "LoginDays/QNLoginDaysCell.h"
#include "LoginDays/QNLoginDaysItemCCB.h"
#include "PBCampaign.pb.h"
#include "PBPrize.pb.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/ThingDetail.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kDaySize{160, 264};
constexpr float kPageWidth = 600;
constexpr float kPageTime = 0.2f;
/// The board shows the second day's pet until that day is reached, and then the last day's.
constexpr int kFirstPetDay = 1;

// A day still ahead gets the same caption as one that is due; showPrize tells them apart by
// disabling the button.
const char* captionKey(int state) {
    if (state == kDayMissed) return "LoginDays.MissGet";
    return state == kDayTaken ? "Common.Got" : "Mission.SGet";
}

}  // namespace

void QNLoginDaysCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodeTable", m_nodeTable);
    layout.require("m_spPetShow", m_spPetShow);
    layout.require("m_btnGetPrize", m_btnGetPrize);
    layout.require("m_bmFontGet", m_bmFontGet);
    layout.onTap("onGetPrizeClick", [this] {
        if (m_listener) m_listener->onGetPrizeNotify();
    });
    layout.onTap("onCloseClick", [this] {
        if (m_listener) m_listener->onCloseNotify();
    });
    layout.require("m_prize", m_prizes);
    layout.onTap("onPreClick", [this] { turnPage(kPageWidth); });
    layout.onTap("onNextClick", [this] { turnPage(-kPageWidth); });
}

void QNLoginDaysCCB::onLayoutLoaded() {
    for (QNThingSlot* slot : m_prizes) {
        if (slot) slot->onTap([this, slot] { onPrizeClick(*slot); });
    }
}

const PBCampaignAwardData* QNLoginDaysCCB::awardOf(int day) const {
    return m_campaign ? elementAt(m_campaign->awards(), day) : nullptr;
}

int QNLoginDaysCCB::stateOf(int day) const {
    const PBCampaignAwardData* award = awardOf(day);
    return award ? award->operate() : kDayAhead;
}

void QNLoginDaysCCB::setData(const MsgCampaignOpenResponse& campaign) {
    m_campaign = std::make_shared<MsgCampaignOpenResponse>(campaign);
    // The strip waits for the campaign because makeStrip reads the day states to choose its first
    // selection. Later calls keep the table and m_curIdx, so a refresh after a claim stays on the
    // same day.
    if (!m_table) makeStrip();
    m_table->reloadData();
    const bool firstPetAhead = stateOf(0) == kDayAhead || stateOf(kFirstPetDay) == kDayAhead;
    m_spPetShow->setFrame(firstPetAhead ? "LoginDays_pelliwan1.png" : "LoginDays_pelliwan.png");
    showPrize();
}

void QNLoginDaysCCB::makeStrip() {
    // The last day not ahead wins: states 2, 1, 0, -1, -1, -1, -1 select index 2. If all are
    // ahead, index 0 stays.
    for (int day = 0; day < kLoginDays; ++day) {
        if (stateOf(day) != kDayAhead) m_curIdx = day;
    }
    const QNRows<QNLoginDaysCell> days{
        .cellSize = kDaySize,
        .direction = ScrollDirection::Horizontal,
        .count = [] { return kLoginDays; },
        .make = [] { return create<QNLoginDaysCell>(); },
        .fill =
            [this](QNLoginDaysCell& cell, int day) {
                cell.setAward(awardOf(day));
                cell.setDay(day);
            },
        .onTap =
            [this](int day) {
                // The slots are about to show another day's prizes, so the old choice must go.
                // Tapping the current day clears it too, although setCurIdx then returns early.
                m_prizeChoice.clear();
                setCurIdx(day);
            },
        .choice = QNChoice::One,
        .highlight = [] { return create<Sprite>("LoginDays_selected.png"); },
    };
    m_table = m_nodeTable->addChild(create<QNTable>(m_nodeTable->size(), days));
    // Selects on the table directly, since setCurIdx would ignore a day equal to m_curIdx.
    m_table->select(m_curIdx);
    m_table->scrollToCell(m_curIdx);
}

void QNLoginDaysCCB::setCurIdx(int day) {
    if (!m_table || day == m_curIdx) return;
    m_table->select(day);
    m_curIdx = day;
    showPrize();
}

void QNLoginDaysCCB::showPrize() {
    const PBCampaignAwardData* award = awardOf(m_curIdx);
    for (int index = 0; index < std::ssize(m_prizes); ++index) {
        const PBPrizeData* prize = award ? elementAt(award->prizes(), index) : nullptr;
        // An award with three prizes fills slots 0 to 2; the others get an empty Thing, or they
        // would keep the previous day's prizes.
        m_prizes[index]->setThing(prize ? Thing::ofPrize(*prize) : Thing{});
    }
    const int state = stateOf(m_curIdx);
    m_bmFontGet->setText(text(captionKey(state)));
    m_btnGetPrize->setEnabled(state == kDayDue || state == kDayMissed);
}

void QNLoginDaysCCB::onPrizeClick(QNThingSlot& slot) {
    m_prizeChoice.choose(&slot);
    showThingDetail(slot.thing());
}

void QNLoginDaysCCB::turnPage(float distance) {
    if (!m_table) return;
    const Vec2 offset = m_table->contentOffset();
    // Stops at the strip's ends: if minOffset().x were -520, a step of -600 from 0 would end at
    // -520.
    const float x = std::clamp(offset.x + distance, m_table->minOffset().x, m_table->maxOffset().x);
    m_table->animateContentOffset({x, offset.y}, kPageTime);
}

}  // namespace qan
