/*
 * Turns the plain description of a prize panel into a filled pop-up and installs that maker for
 * the PrizePanel screen, together with the classes that the prize layouts name.
 */
#include "Prize/PrizeFeature.h"

#include "PBPrize.pb.h"
#include "Prize/QNPrizeItemCCB.h"
#include "Prize/QNPrizeLayer.h"
#include "Prize/QNPrizeValueCCB.h"
#include "ScreenArguments.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNPrizePanelCCB>("QNPrizePanelCCB"),     layoutClass<QNPrizeCoinCCB>("QNPrizeCoinCCB"),
    layoutClass<QNPrizeDiamondCCB>("QNPrizeDiamondCCB"), layoutClass<QNPrizeCreditCCB>("QNPrizeCreditCCB"),
    layoutClass<QNPrizePowerCCB>("QNPrizePowerCCB"),     layoutClass<QNPrizeItemCCB>("QNPrizeItemCCB"),
};

Node* makePrizePanel(const QNPrizePanel& panel) {
    auto* layer = create<QNPrizeLayer>();
    if (!panel.title.empty()) layer->setTitle(panel.title);  // Else the board's own title stays.
    layer->setTip(panel.tip);
    layer->setCloseVisible(true);
    for (const auto& prize : panel.prizes) layer->addPrize(prize);
    layer->setOkCallback(panel.okTitle, panel.onOk);
    // Without an action the button is disabled, so only the close button leads out.
    layer->setOkEnable(panel.onOk != nullptr);
    // Until the countdown ends, the caption and action set above stay in force. With 0 seconds or
    // fewer the tip stays plain text.
    if (panel.waitSeconds > 0) layer->waitUntilReady(panel.waitSeconds, panel.describeWait, panel.ready);
    return layer;
}

}  // namespace

void installPrizeFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::PrizePanel>(makePrizePanel);
}

}  // namespace qan
