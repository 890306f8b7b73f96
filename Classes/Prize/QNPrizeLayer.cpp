#include "Prize/QNPrizeLayer.h"

#include "Data/QNPrizeType.h"
#include "Data/Thing.h"
#include "Localize/CoinText.h"
#include "PBPrize.pb.h"
#include "Prize/QNPrizeItemCCB.h"
#include "Prize/QNPrizeValueCCB.h"
#include "Resources/Layouts.h"
#include "UI/ScreenPoint.h"

namespace qan {
namespace {

Node* makeValueNode(const char* layout, const std::string& value) {
    auto* node = readCCBNode<QNPrizeValueCCB>(layout);
    if (node) node->setValue(value);
    return node;
}

Node* makeThingNode(Thing thing) {
    auto* node = isKnown(thing) ? readCCBNode<QNPrizeItemCCB>("ccbi/prize_item.ccbi") : nullptr;
    // A pet comes alone, whatever the prize says.
    if (thing.kind == ThingKind::Pet) thing.count = 1;
    if (node) node->setData(thing);
    return node;
}

Node* makePrizeNode(const protocol::PBPrizeData& prize) {
    const int count = prize.count();
    switch (prize.type()) {
        case kPrizeMoney: return makeValueNode("ccbi/prize_coin.ccbi", convertCoinNumber(count));
        case kPrizeDiamond:
        case kPrizeGiftDiamond: return makeValueNode("ccbi/prize_diamond.ccbi", std::to_string(count));
        case kPrizeCredit: return makeValueNode("ccbi/prize_credit.ccbi", std::to_string(count));
        case kPrizePower: return makeValueNode("ccbi/prize_power.ccbi", std::to_string(count));
        case kPrizeItem:
        case kPrizePet:
        case kPrizeFate: return makeThingNode(Thing::ofPrize(prize));
        default: return nullptr;
    }
}

}  // namespace

QNPrizeLayer::QNPrizeLayer() : QNPanelLayer("ccbi/prize_panel.ccbi") {}

bool QNPrizeLayer::init() {
    if (!QNPanelLayer::init()) return false;
    centerInWindow(panel());
    panel().setListener(this);
    return true;
}

void QNPrizeLayer::setTitle(const std::string& title) {
    panel().setTitle(title);
}

void QNPrizeLayer::setTip(const std::string& tip) {
    panel().setTip(tip);
}

void QNPrizeLayer::waitUntilReady(int64_t seconds, std::function<std::string(int64_t left)> describe,
                                  QNPrizeReady ready) {
    panel().setTip({.seconds = seconds, .describe = std::move(describe), .onZero = [this, ready = std::move(ready)] {
                        setTip(ready.tip);
                        setOkCallback(ready.okTitle, ready.onOk);
                        setOkEnable(ready.onOk != nullptr);
                    }});
}

void QNPrizeLayer::setOkCallback(const std::string& caption, std::function<void()> action) {
    m_onOk = std::move(action);
    panel().setBtnTitle(caption);
}

void QNPrizeLayer::setOkEnable(bool enabled) {
    panel().setOkEnable(enabled);
}

void QNPrizeLayer::setCloseVisible(bool visible) {
    panel().setCloseVisible(visible);
}

void QNPrizeLayer::addPrize(const protocol::PBPrizeData& prize) {
    panel().addPrizeNode(makePrizeNode(prize));
}

void QNPrizeLayer::onOkClickNotify() {
    closePopup();
    if (m_onOk) m_onOk();
}

}  // namespace qan
