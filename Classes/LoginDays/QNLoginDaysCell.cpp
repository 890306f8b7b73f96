/*
 * Wraps a day's card as a table cell, passing the award's state and the day on to it.
 */
#include "LoginDays/QNLoginDaysCell.h"

#include "LoginDays/QNLoginDaysItemCCB.h"
#include "PBCampaign.pb.h"
#include "Resources/Layouts.h"

namespace qan {

// Defined here because the header only forward-declares the type that m_item releases.
QNLoginDaysCell::~QNLoginDaysCell() = default;

bool QNLoginDaysCell::init() {
    m_item = addChild(readCCBNode<QNLoginDaysItemCCB>("ccbi/login_days_item.ccbi"));
    if (!m_item) return false;
    setSize(m_item->size());
    return true;
}

void QNLoginDaysCell::setAward(const protocol::PBCampaignAwardData* award) {
    m_item->setStat(award ? award->operate() : kDayAhead);
}

void QNLoginDaysCell::setDay(int day) {
    m_item->setDay(day);
}

}  // namespace qan
