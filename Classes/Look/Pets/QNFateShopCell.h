#pragma once

#include "PBForward.h"
#include "layout/LayoutBinder.h"
#include "scene/Layer.h"

namespace qan {

class Label;
class NineSlice;
class QNFateNode;

/// One offer of the fate shop, the root of "ccbi/fateshop_cell.ccbi": the fate's icon, its name and its price in
/// fragments.
class QNFateShopCell : public Layer, public LayoutOwner {
public:
    /// A fate of an unknown model changes nothing.
    void setFate(const protocol::PBFateData& fate);
    /// Green when the player has the fragments, red when not.
    void setAffordable(bool affordable);
    void setHighLight(bool highlight);

    void bindLayout(LayoutBinder& layout) override;

private:
    RefPtr<NineSlice> m_background;
    RefPtr<Label> m_count;
    RefPtr<Label> m_fateName;
    RefPtr<Node> m_iconBg;
    RefPtr<QNFateNode> m_icon;
};

}  // namespace qan
