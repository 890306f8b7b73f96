#include "UI/Qan/QNFateNode.h"

#include <utility>

#include "PBFate.pb.h"
#include "Resources/Quality.h"
#include "UI/Qan/Panels.h"
#include "UI/UIConstants.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Size kSize{100, 100};
constexpr int kHighlightTag = 11;

}  // namespace

QNFateNode::QNFateNode() : QNThingSlot(Unframed{}) {
    setSize(kSize);
}

void QNFateNode::setFateData(const protocol::PBFateData* fate) {
    m_fateData = fate ? std::make_shared<protocol::PBFateData>(*fate) : nullptr;
    const Thing thing = m_fateData ? Thing::ofFate(*m_fateData) : Thing{};
    if (!isKnown(thing)) return;
    setThing(thing);
    setItemName(thingName(thing), kDefaultTextFont, getFateQualityColor(thing.quality));
}

void QNFateNode::setShowName(bool show) {
    if (TextLabel* name = nameLabel()) name->setVisible(show);
}

void QNFateNode::setSelected(bool selected) {
    if (isSelected() && !selected) removeChildByTag(kSelectionTag);
    QNThingSlot::setSelected(selected);
}

void QNFateNode::setUpgrade(bool upgrade) {
    if (std::exchange(m_upgrade, upgrade) == upgrade) return;
    if (!upgrade) return removeChildByTag(kHighlightTag);
    if (Node* highlight = addPanel(*this, "ui_item_hl.png", {{}, size()}, 1)) highlight->setTag(kHighlightTag);
}

}  // namespace qan
