#pragma once

#include "Data/Thing.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Label;

/// A line of the prize pop-up that shows an item, a pet or a fate. A tap on an item or a fate describes it.
class QNPrizeItemCCB : public Node, public LayoutOwner {
public:
    void setData(const Thing& thing);

    void bindLayout(LayoutBinder& layout) override;

private:
    void onViewClick() const;

    Thing m_thing;
    RefPtr<Node> m_nodeIcon;
    RefPtr<Label> m_ttfName;
    RefPtr<Label> m_ttfNum;
    RefPtr<Node> m_btnView;
};

}  // namespace qan
