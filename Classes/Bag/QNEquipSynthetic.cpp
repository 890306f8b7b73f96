/*
 * Hosts the crafting panel in the middle of a pushed screen and hands it the item on the first
 * entry, which makes the panel ask for the recipe.
 */
#include "Bag/QNEquipSynthetic.h"

#include "Bag/QNEquipSyntheticCCB.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"

namespace qan {

const QNScreenFrame QNEquipSynthetic::kFrame{.title = "Main.EquipSynthetic", .shown = QNShown::Pushed, .sounds = true};

bool QNEquipSynthetic::init() {
    if (!QNSceneLayer::init()) return false;
    m_panel = readCCBNode<QNEquipSyntheticCCB>("ccbi/equip_sythetic.ccbi");
    if (!m_panel) return true;
    m_panel->setPosition({(size().width - m_panel->size().width) / 2, (size().height - m_panel->size().height) / 2});
    addChild(m_panel);
    return true;
}

void QNEquipSynthetic::onFirstEnter() {
    // Done on the first entry only; on later ones the panel renews its recipe by itself.
    if (m_panel) m_panel->setItem(m_item);
}

}  // namespace qan
