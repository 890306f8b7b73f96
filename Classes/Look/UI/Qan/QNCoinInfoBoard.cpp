/*
 * Shows the player's currencies in a row of fields, each a node with a label, held in one array
 * indexed by `Currency`. Entering the stage starts the updates from the player's data, which write
 * the amounts; showing or hiding a field lays out the row again.
 */
#include "UI/Qan/QNCoinInfoBoard.h"

#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Localize/CoinText.h"
#include "PBPlayer.pb.h"
#include "text/Label.h"

namespace qan {

void QNCoinInfoBoard::bindLayout(LayoutBinder& layout) {
    const auto bind = [&](Currency currency, const char* node, const char* label) {
        layout.require(node, m_fields[currency].node);
        // The node is what gets hidden and moved; the label takes only the text.
        layout.require(label, m_fields[currency].label);
    };
    bind(kCoin, "m_coinNode", "m_coin");
    bind(kDiamond, "m_diamondNode", "m_diamond");
    bind(kFragment, "m_fragNode", "m_fragment");
    bind(kCredit, "m_nodeCredit", "m_credit");
    bind(kMetal, "m_nodeMetal", "m_metal");
}

void QNCoinInfoBoard::onEnter() {
    QNLayer::onEnter();
    observeWhileOnStage(sliceEvent(QNSlice::Purses), [this] { updateDataChange(); });
    // Fills the labels at once, since the observer runs only on a later change.
    updateDataChange();
}

void QNCoinInfoBoard::updateDataChange() {
    // Before the first snapshot the labels keep the text they have.
    if (!playerData().hasSnapshot()) return;
    const auto& player = playerData().snapshot();
    setCoin(player.money());
    setDiamond(player.diamond());
    setFragment(player.huntdebris());
    setCredit(player.credit());
    setMetal(player.metal());
}

// A hidden field is written too, so that it is right when it is switched on.
void QNCoinInfoBoard::setAmount(Currency currency, int amount) {
    m_fields[currency].label->setText(purseText(amount));
}

void QNCoinInfoBoard::setShown(Currency currency, bool show) {
    m_fields[currency].node->setVisible(show);
    // The row is laid out afresh in the order of `Currency`. If only coins and fragments are shown
    // and each node is 120 wide, they stand at 0 and 120.
    float x = 0;
    for (const Field& field : m_fields) {
        if (!field.node->isVisible()) continue;
        field.node->setX(x);
        x += field.node->size().width;
    }
}

}  // namespace qan
