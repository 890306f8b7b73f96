#pragma once

#include <string>
#include <vector>

#include "Data/QNGear.h"
#include "Pets/PetListeners.h"
#include "Pets/PetScreens.h"
#include "Pets/QNPetListInfo.h"
#include "UI/QNPetListScene.h"
#include "UI/Screens.h"

namespace qan {

class QNPetCardCCB;
class QNHeaderPill;

/// The roster: the hero and the pets as big cards on a carousel, the side panel that turns every card to its
/// attributes, skills, equipment or fates, and a header with the population and the gover force. Gear and fates are
/// put on and taken off here, and population is bought. It is also the pet picker of other screens: see
/// `openPetList`.
class QNPetsList : public QNPetListScene, public QNPetCardListener, public QNPetListInfoListener {
public:
    static constexpr int kMaxSelected = 6;
    static constexpr Size kBigCellSize{308, 568};

    QNPetsList(QNPetsListType type, bool heroFirst);

    QNPetsListType listType() const { return m_type; }
    void setAnswers(QNPetsListAnswers answers) { m_answers = std::move(answers); }
    /// The formation screens show the card's up, down or exchange button.
    void setFormationButton(bool shown) { m_formationButton = shown; }
    const std::vector<int>& getSelectedPids() const { return m_selectedPids; }
    void setSelectedPids(std::vector<int> pids) { m_selectedPids = std::move(pids); }
    void setEnable(bool enabled);
    /// Choosing the overlay that is shown closes it.
    void setCurrentCardType(QNPetCardType type);
    QNPetCardType currentCardType() const { return m_cardType; }
    QNPetListInfo* info() const { return m_info.get(); }
    /// The unit of gear and fate requests: a pet's id, or `kHeroTargetId` for the hero and out of range.
    int getCurrentTargetID() const;

    bool init() override;
    void onEnter() override;

    // The carousel.
    QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int index) override;
    Size bigCellSizeForTable(QNPetListView& /*view*/) override { return kBigCellSize; }
    void tableCellTouched(QNPetListView& view, QNPetListViewCell& cell) override;
    void onCurrentIndexChanged(int index) override;
    void onStopScroll(int index) override;

    // The side panel.
    void detailClickNotify() override;
    void equipClickNotify() override;
    void skillClickNotify() override;
    void fateClickNotify() override;
    void upgradeConfirm() override;

    // The cards.
    void onFormationButtonClick(int petId) override;
    void onEquipCellClick(int part) override;
    void onEquipAtoneceClick() override;
    void onFateCellClick(int slot) override;
    void onEquipExchangeClick() override;
    void onSkillUpgradeClick() override;
    void onSkillDetailTouchBegin(Vec2 point, const std::string& text) override;
    void onSkillDetailTouchEnd() override;

protected:
    void afterListInit() override;

private:
    void buildHeader();
    QNHeaderPill* addCounter(float left, QNHeaderPill* pill);
    void updatePetsGoverForce();
    void updatePopulation();
    void updatePetsData();
    void updatePetlistInfo(int index);
    void refreshCell(int index);
    void refreshCell(QNPetListViewCell& cell, int index);
    void showCardType(QNPetCardType type);
    void toggleSelection(int index, int petId);
    /// Whether the carousel stands at the hero or at a pet that is still there; says why not when it does not.
    bool currentTargetOrSayWhy() const;
    void onBuyPopulationClick();
    void buyPopulation();
    /// Asks for a change of the centred unit's gear or fates; the result plays the sound.
    template <class Result, class Command, class Message>
    void changeGear(const Command& command, const Message& message, const char* sound);
    void gearResult();
    void gotoShop();

    // The choice pop-ups of gear and fates, what they answer, and the fate shop.
    template <class Entry>
    QNGearChoiceAnswers choiceAnswers();
    void onEquipItemButton(int itemIdentifyId);
    void onUnEquipItemButton(int itemIdentifyId);
    void onFateItemButton(int fateIdentifyId);
    void onUnFateItemButton(int slot);
    template <class Entry>
    void showChoice(int targetId, std::vector<Entry> candidates, int first);
    bool wearsFate(int target, int slot) const;
    void showFateShop(const protocol::MsgOpenFateShopResponse& shop);

    static const QNScreenFrame kFrame;
    QNPetsListType m_type;
    bool m_heroFirst;
    QNPetsListAnswers m_answers;
    std::vector<int> m_selectedPids;
    bool m_formationButton = false;
    bool m_enabled = true;
    QNPetCardType m_cardType = QNPetCardType::None;
    std::string m_pendingSound;
    RefPtr<QNPetListInfo> m_info;
    RefPtr<QNHeaderPill> m_population;
    RefPtr<QNHeaderPill> m_goverForce;
};

}  // namespace qan
