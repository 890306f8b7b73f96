#pragma once

#include "UI/Qan/QNThingSlot.h"

namespace qan {

class Label;

/// A line of the prize pop-up that shows an item, a pet or a fate: the thing slot's face with its name and count
/// beside the icon. A tap on the view button of an item or a fate describes it.
class QNPrizeItemCCB : public QNThingSlot {
public:
    QNPrizeItemCCB() : QNThingSlot(Line{}) {}

    void setData(const Thing& thing) { setThing(thing); }

    void bindLayout(LayoutBinder& layout) override;

protected:
    void showThing() override;

private:
    RefPtr<Node> m_nodeIcon;
    RefPtr<Label> m_ttfName;
    RefPtr<Label> m_ttfNum;
    RefPtr<Node> m_btnView;
};

}  // namespace qan
