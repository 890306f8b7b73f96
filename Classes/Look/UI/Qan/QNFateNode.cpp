#include "UI/Qan/QNFateNode.h"

#include <utility>

#include "Data/QNDataManager.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "UI/Qan/Panels.h"
#include "UI/UIConstants.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Size kSize{100, 100};
constexpr int kHighlightTag = 11;

}  // namespace

QNFateNode::QNFateNode() {
    setSize(kSize);
}

void QNFateNode::setFateData(const protocol::PBFateData* fate) {
    m_fateData = fate ? std::make_shared<protocol::PBFateData>(*fate) : nullptr;
    const model::ModelFate* model = m_fateData ? staticData().selectFateData(m_fateData->modelid()) : nullptr;
    if (!model) return;
    setItemImage(create<Sprite>(getItemFilename(model->iconid())));
    setItemName(model->name(), kDefaultTextFont, getFateQualityColor(model->quality()));
}

void QNFateNode::setShowName(bool show) {
    if (TextLabel* name = nameLabel()) name->setVisible(show);
}

void QNFateNode::setSelected(bool selected) {
    if (std::exchange(m_selected, selected) && !selected) removeChildByTag(kSelectionTag);
}

void QNFateNode::setUpgrade(bool upgrade) {
    if (std::exchange(m_upgrade, upgrade) == upgrade) return;
    if (!upgrade) return removeChildByTag(kHighlightTag);
    if (Node* highlight = addPanel(*this, "ui_item_hl.png", {{}, size()}, 1)) highlight->setTag(kHighlightTag);
}

}  // namespace qan
