/*
 * Fills two places of a bound layout: one takes a prize line, the other a tip picture. The setters
 * write to those nodes directly, so the layout must be bound before they are called. Reputation
 * and coins share the one prize place, so the later call wins.
 */
#include "Battle/QNPvPSucessBoard.h"

#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/Qan/QNThingSlot.h"
#include "scene/Sprite.h"

namespace qan {

void QNPvPSucessBoard::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodePrize", m_nodePrize);
    layout.require("m_nodeTip", m_nodeTip);
    layout.onTap("onConfirmClick", [this] {
        closePopup();
        if (onConfirm) onConfirm();
    });
}

void QNPvPSucessBoard::onEnter() {
    QNLayer::onEnter();
    QNSoundManager::sharedInstance().playEffect("sound/pvp_win.mp3");
}

void QNPvPSucessBoard::setReputation(int credit) {
    showPrize("ccbi/prize_credit.ccbi", ThingKind::Credit, credit);
}

void QNPvPSucessBoard::setCoin(int coins) {
    showPrize("ccbi/prize_coin.ccbi", ThingKind::Coins, coins);
}

void QNPvPSucessBoard::showPrize(const char* layout, ThingKind kind, int amount) {
    // The old line goes first, so that a layout that cannot be read leaves the place empty and not
    // with a stale amount.
    m_nodePrize->removeAllChildren();
    auto* line = readCCBNode<QNThingSlot>(layout);
    if (!line) return;
    line->setThing(Thing::ofAmount(kind, amount));
    m_nodePrize->addChild(line);
}

void QNPvPSucessBoard::setTipSpriteFile(const std::string& picture) {
    m_nodeTip->removeAllChildren();
    if (!picture.empty()) m_nodeTip->addChild(create<Sprite>(picture));
}

}  // namespace qan
