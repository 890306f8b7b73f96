#pragma once

#include "PBTrade.pb.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Label;
class Sprite;

/// One charge offer, "ccbi/chargeItem.ccbi": the diamonds that it gives, its price, and what it adds, with the mark of
/// a recommended offer.
class QNChargeItemCCB : public Node, public LayoutOwner {
public:
    /// Keeps a copy.
    void setData(const protocol::PBChargeData& offer);
    const protocol::PBChargeData& offer() const { return m_offer; }

    void bindLayout(LayoutBinder& layout) override;

private:
    protocol::PBChargeData m_offer;

    RefPtr<Label> m_ttfDesc;
    RefPtr<Label> m_ttfDiamond;
    RefPtr<Sprite> m_spRecommand;
    RefPtr<Label> m_ttfRMBAmt;
};

}  // namespace qan
