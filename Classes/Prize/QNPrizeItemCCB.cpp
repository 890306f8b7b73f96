#include "Prize/QNPrizeItemCCB.h"

#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "Resources/Icons.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNFateDetail.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr float kIconWidth = 90;

}  // namespace

void QNPrizeItemCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodeIcon", m_nodeIcon);
    layout.require("m_ttfName", m_ttfName);
    layout.require("m_ttfNum", m_ttfNum);
    layout.require("m_btnView", m_btnView);
    layout.onTap("onViewClick", [this] { onViewClick(); });
}

void QNPrizeItemCCB::setData(const model::ModelItem& item, int count) {
    m_type = PrizeItemType::Item;
    m_modelId = item.id();
    show(getItemFilename(item.iconid()), item.name(), count);
}

void QNPrizeItemCCB::setData(const model::PBPetInfo& pet, int count) {
    m_type = PrizeItemType::Pet;
    show(getUnitIcon(pet.ccbid()), pet.name(), count);
}

void QNPrizeItemCCB::setData(const model::ModelFate& fate, int count) {
    m_type = PrizeItemType::Fate;
    m_modelId = fate.id();
    show(getItemFilename(fate.iconid()), fate.name(), count);
}

void QNPrizeItemCCB::show(const std::string& icon, const std::string& name, int count) {
    m_nodeIcon->removeAllChildren();
    addIcon(*m_nodeIcon, icon, kIconWidth);
    m_ttfName->setText(name);
    m_ttfNum->setText(std::to_string(count));
    m_btnView->setVisible(m_type != PrizeItemType::Pet);
}

// A prize has no attributes, price or experience of its own yet, so it is described by its model.
void QNPrizeItemCCB::onViewClick() const {
    if (m_type == PrizeItemType::Item) {
        protocol::ItemData item;
        item.set_modelid(m_modelId);
        create<QNBagItemDetail>(&item, true)->showCentered();
    } else if (m_type == PrizeItemType::Fate) {
        protocol::PBFateData fate;
        fate.set_modelid(m_modelId);
        create<QNFateDetail>(&fate, true)->showCentered();
    }
}

}  // namespace qan
