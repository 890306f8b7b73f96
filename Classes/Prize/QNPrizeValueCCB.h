#pragma once

#include "UI/Qan/QNThingSlot.h"

namespace qan {

class Label;

/// A line of the prize pop-up that shows an amount of some currency: the thing slot's face that has only the number.
class QNPrizeValueCCB : public QNThingSlot {
public:
    void bindLayout(LayoutBinder& layout) override;

protected:
    /// Takes the name that the layout gives to the amount's label.
    explicit QNPrizeValueCCB(const char* memberName) : QNThingSlot(Line{}), m_memberName(memberName) {}

    void showThing() override;

private:
    const char* m_memberName;
    RefPtr<Label> m_value;
};

struct QNPrizeCoinCCB : QNPrizeValueCCB {
    QNPrizeCoinCCB() : QNPrizeValueCCB("m_coin") {}
};

struct QNPrizeDiamondCCB : QNPrizeValueCCB {
    QNPrizeDiamondCCB() : QNPrizeValueCCB("m_diamond") {}
};

struct QNPrizeCreditCCB : QNPrizeValueCCB {
    QNPrizeCreditCCB() : QNPrizeValueCCB("m_credit") {}
};

struct QNPrizePowerCCB : QNPrizeValueCCB {
    QNPrizePowerCCB() : QNPrizeValueCCB("m_power") {}
};

}  // namespace qan
