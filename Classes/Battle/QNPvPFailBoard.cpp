/*
 * Chooses its suggestion once, on entering: equipment comes before pets, and there is none when
 * neither function is open or onUpgrade is not set. The owner therefore has to set onUpgrade
 * before the board enters. The layout must be bound by then too, since onEnter writes to its
 * nodes.
 */
#include "Battle/QNPvPFailBoard.h"

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Sound/QNSoundManager.h"
#include "scene/Sprite.h"
#include "text/Label.h"

namespace qan {

void QNPvPFailBoard::bindLayout(LayoutBinder& layout) {
    layout.require("m_BtnLabel", m_BtnLabel);
    layout.require("m_Text", m_Text);
    layout.require("m_upgrade", m_upgrade);
    layout.require("m_confirm", m_confirm);
    layout.onTap("onUpgradeClick", [this] { onUpgradeClick(); });
    layout.onTap("onConfirmClick", [this] { onConfirmClick(); });
}

void QNPvPFailBoard::onEnter() {
    QNLayer::onEnter();
    QNSoundManager::sharedInstance().playEffect("sound/pvp_fail.mp3");
    if (onUpgrade && dataManager().isFunctionOpen(kFunctionEquipUpgrade)) {
        setBetLabel(text("Main.EquiptUpgrade"));
        seText(kEquipmentPicture);
    } else if (onUpgrade && dataManager().isFunctionOpen(kFunctionPetUpgrade)) {
        setBetLabel(text("Main.PetUpgrade"));
        seText(kPetPicture);
    } else {
        // The button would lead nowhere.
        m_upgrade->setVisible(false);
        // With the other button hidden, the one that is left moves to the middle: on a board 600
        // wide it goes to 300.
        m_confirm->setX(size().width / 2);
    }
}

void QNPvPFailBoard::setBetLabel(const std::string& caption) {
    m_BtnLabel->setText(caption);
}

void QNPvPFailBoard::seText(int kind) {
    if (kind == kPetPicture) m_Text->setFrame("pvp_text5_1.png");
    if (kind == kEquipmentPicture) m_Text->setFrame("pvp_text5_2.png");
}

void QNPvPFailBoard::onUpgradeClick() {
    // Checked again on the tap, because the callback is public and may have been cleared since the
    // board entered.
    if (onUpgrade) onUpgrade();
}

void QNPvPFailBoard::onConfirmClick() {
    closePopup();
    if (onConfirm) onConfirm();
}

}  // namespace qan
