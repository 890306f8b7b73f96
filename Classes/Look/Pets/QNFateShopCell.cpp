/*
 * Shows one offer of the fate shop with its icon, name and price. The layout must have been bound
 * before the setters run, as they use its labels without a check. The price's colour and the
 * highlight are set apart from the fate, so whoever refills a cell has to set them again.
 */
#include "Pets/QNFateShopCell.h"

#include "Data/QNDataManager.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "Resources/Quality.h"
#include "UI/Qan/QNFateNode.h"
#include "layout/Timelines.h"
#include "scene/NineSlice.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr Color kAffordable{120, 230, 90};
constexpr Color kTooDear{255, 96, 80};

}  // namespace

void QNFateShopCell::bindLayout(LayoutBinder& layout) {
    // The names must match those in the layout file.
    layout.require("m_background", m_background);
    layout.require("m_count", m_count);
    layout.require("m_fateName", m_fateName);
    layout.require("m_iconBg", m_iconBg);
}

void QNFateShopCell::setFate(const protocol::PBFateData& fate) {
    const model::ModelFate* model = staticData().selectFateData(fate.modelid());
    // Leaves before anything is touched, so a reused cell goes on showing its former fate.
    if (!model) return;
    m_fateName->setText(model->name());
    m_fateName->setColor(getFateQualityColor(model->quality()));
    m_count->setText(std::to_string(model->debrisneed()));
    // The node is as large as the slot behind it, and placed by its corner.
    if (!m_icon) m_icon = m_iconBg->addChild(create<QNFateNode>(), 1);
    m_icon->setFateData(&fate);
    m_icon->setShowName(false);
}

void QNFateShopCell::setAffordable(bool affordable) {
    m_count->setColor(affordable ? kAffordable : kTooDear);
}

void QNFateShopCell::setHighLight(bool highlight) {
    // Both timelines belong to the layout, and their names must match it.
    runTimeline(this, highlight ? "highlight" : "normal");
}

}  // namespace qan
