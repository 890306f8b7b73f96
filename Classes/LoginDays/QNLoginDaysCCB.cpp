#include "LoginDays/QNLoginDaysCCB.h"

#include <algorithm>

#include "Data/QNLists.h"
#include "Data/QNPrizeType.h"
#include "Localize/Text.h"
#include "LoginDays/QNLoginDaysItemCCB.h"
#include "PBCampaign.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBPet.pb.h"
#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "UI/QNTable.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNFateDetail.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNResourceDetail.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kFirstSlotTag = 20;
constexpr int kSlots = 5;
constexpr int kIconTag = 50;
constexpr Size kDaySize{160, 264};
constexpr float kIconWidth = 72;
constexpr float kPageWidth = 600;
constexpr float kPageTime = 0.2f;
/// The board shows the second day's pet until that day is reached, and then the last day's.
constexpr int kFirstPetDay = 1;

QNDetail* makeDetail(const PBPrizeData& prize) {
    switch (prize.type()) {
        case kPrizeMoney:
        case kPrizeDiamond:
        case kPrizeGiftDiamond:
        case kPrizeCredit:
        case kPrizePower: return create<QNResourceDetail>(prize.type(), prize.count());
        case kPrizeItem: {
            ItemData item;
            item.set_modelid(prize.dataid());
            return create<QNBagItemDetail>(&item, true);
        }
        case kPrizePet: {
            PetData pet;
            pet.set_dataid(prize.dataid());
            pet.set_quality(prize.quality());
            pet.set_star(prize.star());
            return create<QNPetDetail>(&pet);
        }
        case kPrizeFate: {
            PBFateData fate;
            fate.set_modelid(prize.dataid());
            return create<QNFateDetail>(&fate, true);
        }
        default: return nullptr;
    }
}

void fillSlot(Node& slot, const PBPrizeData* prize) {
    slot.removeChildByTag(kIconTag);
    const std::string picture = prize ? getPrizeIcon(prize->type(), prize->dataid(), prize->quality()) : "";
    if (picture.empty()) return;
    if (Node* icon = addIcon(slot, picture, kIconWidth)) icon->setTag(kIconTag);
}

const char* captionKey(int state) {
    if (state == kDayMissed) return "LoginDays.MissGet";
    return state == kDayTaken ? "Common.Got" : "Mission.SGet";
}

}  // namespace

void QNLoginDaysCCB::bindLayout(LayoutBinder& layout) {
    layout.member("m_nodeTable", m_nodeTable);
    layout.member("m_spPetShow", m_spPetShow);
    layout.member("m_btnGetPrize", m_btnGetPrize);
    layout.member("m_bmFontGet", m_bmFontGet);
    layout.onTap("onGetPrizeClick", [this] {
        if (m_listener) m_listener->onGetPrizeNotify();
    });
    layout.onTap("onCloseClick", [this] {
        if (m_listener) m_listener->onCloseNotify();
    });
    layout.onTap("onPrizeClick", [this](Node& slot) { onPrizeClick(slot); });
    layout.onTap("onPreClick", [this] { turnPage(kPageWidth); });
    layout.onTap("onNextClick", [this] { turnPage(-kPageWidth); });
}

const PBCampaignAwardData* QNLoginDaysCCB::awardOf(int day) const {
    return m_campaign ? elementAt(m_campaign->awards(), day) : nullptr;
}

int QNLoginDaysCCB::stateOf(int day) const {
    const PBCampaignAwardData* award = awardOf(day);
    return award ? award->operate() : kDayAhead;
}

void QNLoginDaysCCB::setData(const MsgCampaignOpenResponse& campaign) {
    if (!m_nodeTable || !m_spPetShow || !m_btnGetPrize || !m_bmFontGet) return;
    m_campaign = std::make_shared<MsgCampaignOpenResponse>(campaign);
    if (!m_table) makeStrip();
    m_table->reloadData();
    const bool firstPetAhead = stateOf(0) == kDayAhead || stateOf(kFirstPetDay) == kDayAhead;
    m_spPetShow->setFrame(firstPetAhead ? "LoginDays_pelliwan1.png" : "LoginDays_pelliwan.png");
    showPrize();
}

void QNLoginDaysCCB::makeStrip() {
    for (int day = 0; day < kLoginDays; ++day) {
        if (stateOf(day) != kDayAhead) m_curIdx = day;
    }
    const QNRows<QNLoginDaysItemCCB> days{
        .cellSize = kDaySize,
        .direction = ScrollDirection::Horizontal,
        .count = [] { return kLoginDays; },
        .make = [] { return readCCBNode<QNLoginDaysItemCCB>("ccbi/login_days_item.ccbi"); },
        .fill =
            [this](QNLoginDaysItemCCB& card, int day) {
                card.setDay(day);
                card.setStat(stateOf(day));
            },
        .tap =
            [this](int day) {
                selectSlot(nullptr);
                setCurIdx(day);
            },
        .choice = QNChoice::One,
        .highlight = [] { return create<Sprite>("LoginDays_selected.png"); },
    };
    m_table = m_nodeTable->addChild(create<QNTable>(m_nodeTable->size(), days));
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
    for (int index = 0; index < kSlots; ++index) {
        if (Node* slot = childByTag(kFirstSlotTag + index))
            fillSlot(*slot, award ? elementAt(award->prizes(), index) : nullptr);
    }
    const int state = stateOf(m_curIdx);
    m_bmFontGet->setText(text(captionKey(state)));
    m_btnGetPrize->setEnabled(state == kDayDue || state == kDayMissed);
}

void QNLoginDaysCCB::onPrizeClick(Node& slot) {
    selectSlot(dynamic_cast<Button*>(&slot));
    const PBCampaignAwardData* award = awardOf(m_curIdx);
    const PBPrizeData* prize = award ? elementAt(award->prizes(), slot.tag() - kFirstSlotTag) : nullptr;
    if (QNDetail* detail = prize ? makeDetail(*prize) : nullptr) detail->showCentered();
}

void QNLoginDaysCCB::selectSlot(Button* slot) {
    if (m_selectedSlot) m_selectedSlot->setHighlighted(false);
    m_selectedSlot = slot;
    if (m_selectedSlot) m_selectedSlot->setHighlighted(true);
}

void QNLoginDaysCCB::turnPage(float distance) {
    if (!m_table) return;
    const Vec2 offset = m_table->contentOffset();
    const float x = std::clamp(offset.x + distance, m_table->minOffset().x, m_table->maxOffset().x);
    m_table->animateContentOffset({x, offset.y}, kPageTime);
}

}  // namespace qan
