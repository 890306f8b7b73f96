#pragma once

#include <string>

#include "layout/LayoutBinder.h"
#include "text/Label.h"

namespace qan {

/// A line of the prize pop-up that shows an amount of some currency.
class QNPrizeValueCCB : public Node, public LayoutOwner {
public:
    void setValue(const std::string& value) {
        if (m_value) m_value->setText(value);
    }

    void bindLayout(LayoutBinder& layout) override { layout.require(m_memberName, m_value); }

protected:
    /// Takes the name that the layout gives to the amount's label.
    explicit QNPrizeValueCCB(const char* memberName) : m_memberName(memberName) {}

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
