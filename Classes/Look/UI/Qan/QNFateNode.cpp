#include "UI/Qan/QNFateNode.h"

#include <utility>

#include "PBFate.pb.h"
#include "Resources/Quality.h"
#include "UI/Qan/Panels.h"
#include "UI/UIConstants.h"
#include "Widgets/WidgetColors.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Size kSize{100, 100};
constexpr int kHighlightTag = 11;
/// A name in its quality's colour sits on a disc of that colour: a paler shade of it, a heavier rim and a shadow
/// under it lift it off.
constexpr float kNamePaleness = 0.45f;
constexpr TextOutline kNameOutline{3, kCaptionOutline.color};
constexpr TextShadow kNameShadow{{0, -2}, kCaptionOutline.color, 1};

}  // namespace

QNFateNode::QNFateNode() : QNThingSlot(Unframed{}) {
    setSize(kSize);
}

void QNFateNode::setFateData(const protocol::PBFateData* fate) {
    m_fateData = fate ? std::make_shared<protocol::PBFateData>(*fate) : nullptr;
    const Thing thing = m_fateData ? Thing::ofFate(*m_fateData) : Thing{};
    if (!isKnown(thing)) return;
    setThing(thing);
    setItemName(thingName(thing), kDefaultTextFont, mix(getFateQualityColor(thing.quality), kWhite, kNamePaleness));
    if (TextLabel* name = nameLabel()) {
        name->setOutline(kNameOutline);
        name->setShadow(kNameShadow);
    }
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
