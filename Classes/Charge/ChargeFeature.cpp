/*
 * Registers the layout classes of the charge screens and tells three screen ids how to build their
 * content. The charge and VIP ids share one screen class and differ only in the mode it starts in.
 */
#include "Charge/ChargeFeature.h"

#include "Charge/QNChargeAdBoard.h"
#include "Charge/QNChargeCCB.h"
#include "Charge/QNChargeItemCCB.h"
#include "Charge/QNChargeVIPCCB.h"
#include "Resources/Layouts.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNChargeCCB>("QNChargeCCB"),
    layoutClass<QNChargeItemCCB>("QNChargeItemCCB"),
    layoutClass<QNChargeVIPCCB>("QNChargeVIPCCB"),
    layoutClass<QNChargeAdBoard>("QNChargeAdBoard"),
};

QNChargeCCB* makeCharge(bool onVipPage) {
    auto* charge = readCCBNode<QNChargeCCB>("ccbi/charge.ccbi");
    // The mode is set before the screen is entered, because onEnter builds the content that the
    // mode selects.
    if (charge) charge->setVipMode(onVipPage);
    return charge;
}

}  // namespace

void installChargeFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Charge>([] { return makeCharge(false); });
    fillScreen<QNScreenId::VipPage>([] { return makeCharge(true); });
    fillScreen<QNScreenId::ChargePrize>([] { return readCCBNode<QNChargeAdBoard>("ccbi/chargeAdBoard.ccbi"); });
}

}  // namespace qan
