#include "LoginDays/QNLoginDaysCell.h"

#include "LoginDays/QNLoginDaysItemCCB.h"
#include "Resources/Layouts.h"
#include "UI/Qan/Panels.h"

namespace qan {

bool QNLoginDaysCell::init() {
    setSize(kSize);
    m_item = addChild(readCCBNode<QNLoginDaysItemCCB>("ccbi/login_days_item.ccbi"));
    m_outline = addPicture(*this, "LoginDays_selected.png");
    return m_item && m_outline;
}

void QNLoginDaysCell::show(int day, int state) {
    m_item->setDay(day);
    m_item->setStat(state);
}

void QNLoginDaysCell::setSelected(bool selected) {
    m_outline->setVisible(selected);
}

}  // namespace qan
