/*
 * Writes an amount into the label that the subclass named: coins go through convertCoinNumber, and
 * other kinds appear as plain digits.
 */
#include "Prize/QNPrizeValueCCB.h"

#include "Localize/CoinText.h"
#include "text/Label.h"

namespace qan {

void QNPrizeValueCCB::bindLayout(LayoutBinder& layout) {
    QNThingSlot::bindLayout(layout);
    layout.require(m_memberName, m_value);
}

void QNPrizeValueCCB::showThing() {
    const int count = thing().count;
    m_value->setText(thing().kind == ThingKind::Coins ? convertCoinNumber(count) : std::to_string(count));
}

}  // namespace qan
