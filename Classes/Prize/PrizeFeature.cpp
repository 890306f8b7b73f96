#include "Prize/PrizeFeature.h"

#include "PBPrize.pb.h"
#include "Prize/QNPrizeItemCCB.h"
#include "Prize/QNPrizeLayer.h"
#include "Prize/QNPrizeValueCCB.h"
#include "QNFeatureHooks.h"
#include "UI/Popup.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNPrizePanelCCB>("QNPrizePanelCCB"),     layoutClass<QNPrizeCoinCCB>("QNPrizeCoinCCB"),
    layoutClass<QNPrizeDiamondCCB>("QNPrizeDiamondCCB"), layoutClass<QNPrizeCreditCCB>("QNPrizeCreditCCB"),
    layoutClass<QNPrizePowerCCB>("QNPrizePowerCCB"),     layoutClass<QNPrizeItemCCB>("QNPrizeItemCCB"),
};

void showPrizePanel(const QNPrizePanel& panel, const std::vector<protocol::PBPrizeData>& prizes) {
    auto* layer = create<QNPrizeLayer>();
    layer->setTitle(panel.title);
    layer->setTip(panel.tip);
    layer->setCloseVisible(true);
    for (const auto& prize : prizes) layer->addPrize(prize);
    layer->setOkCallback(panel.okTitle, panel.onOk);
    layer->setOkEnable(panel.onOk != nullptr);
    showPopup(layer, PopIn::No);
}

}  // namespace

void installPrizeFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().showPrizePanel = showPrizePanel;
}

}  // namespace qan
