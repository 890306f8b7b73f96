/*
 * Turns the server's prizes into lines on the board and acts on the board's taps. Each prize
 * becomes a Thing, whose kind picks the layout of its line, and the board places the line. The
 * button's action is kept here, while the caption, the tip and the button states live on the
 * board. The board reports taps only after init has made this layer its listener.
 */
#include "Prize/QNPrizeLayer.h"

#include "Data/Thing.h"
#include "PBPrize.pb.h"
#include "Prize/QNPrizeItemCCB.h"
#include "Prize/QNPrizeValueCCB.h"
#include "Resources/Layouts.h"
#include "UI/ScreenPoint.h"

namespace qan {
namespace {

struct LineLayout {
    ThingKind kind;
    const char* layout;
};

/// Each kind of thing that the pop-up lists, and the line that shows it.
constexpr LineLayout kLineLayouts[] = {
    {ThingKind::Coins, "ccbi/prize_coin.ccbi"},    {ThingKind::Diamonds, "ccbi/prize_diamond.ccbi"},
    {ThingKind::Credit, "ccbi/prize_credit.ccbi"}, {ThingKind::Power, "ccbi/prize_power.ccbi"},
    {ThingKind::Item, "ccbi/prize_item.ccbi"},     {ThingKind::Pet, "ccbi/prize_item.ccbi"},
    {ThingKind::Fate, "ccbi/prize_item.ccbi"},
};

// Takes the first row whose kind matches and loads its layout. A kind without a row, an unknown
// thing or an unreadable layout gives null, which addPrizeNode ignores.
Node* makePrizeNode(const Thing& thing) {
    const auto* row = std::ranges::find(kLineLayouts, thing.kind, &LineLayout::kind);
    if (row == std::end(kLineLayouts) || !isKnown(thing)) return nullptr;
    auto* line = readCCBNode<QNThingSlot>(row->layout);
    if (!line) return nullptr;
    line->setThing(thing);
    return line;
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
    // The callback holds this layer by plain pointer, so it must not run once the layer is gone.
    panel().setTip({.seconds = seconds, .describe = std::move(describe), .onZero = [this, ready = std::move(ready)] {
                        setTip(ready.tip);
                        setOkCallback(ready.okTitle, ready.onOk);
                        // If what is ready has no action either, the button ends up disabled and
                        // the close button appears.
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
    panel().addPrizeNode(makePrizeNode(Thing::ofPrize(prize)));
}

void QNPrizeLayer::onOkClickNotify() {
    closePopup();
    if (m_onOk) m_onOk();
}

}  // namespace qan
