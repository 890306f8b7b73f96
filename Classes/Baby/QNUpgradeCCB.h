#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Baby/FeedingPlan.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class ParticleEmitter;
class ProgressBar;
class QNPetCardCCB;
class QNSceneLayer;
class QNThingSlot;
class Sprite;

/// The panel of the level-up screen, "ccbi/pet_upgrade.ccbi": the main pet on its card, up to six pets that it eats,
/// what they give and cost, and what the main pet would become. After the server has fed it, the eaten pets run into
/// it, and its bar climbs through the levels gained with the labels following; at the top of its step the screen
/// offers evolution.
class QNUpgradeCCB : public QNLayer {
public:
    static constexpr int kMostEaten = 6;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    /// Null while none is chosen, and when it has gone from the player's pets.
    std::optional<protocol::PetData> mainPet() const;
    const std::vector<int>& eatenIds() const { return m_eatenIds; }
    /// The level that the chosen food would reach; 0 without a preview.
    int previewedLevel() const { return m_previewedLevel; }

private:
    int maxLevel() const;
    /// What the main pet still needs to reach its step's highest level.
    int experienceToMax() const;
    int experienceOf(const std::vector<int>& petIds) const;

    void updateMainPet();
    void showAttributes(int level, Label& hp, Label& attack) const;
    void emptyFoodSlots();
    void updateEatenPets();
    void clearEatenPets();
    void clearLevelPreview();
    void showLevelPreview();

    void openMainPicker();
    void openFoodPicker();
    /// Whether the pet may be the one that grows, or be eaten; each says why not.
    static bool mayGrow(int petId);
    static bool mayBeEaten(int petId);
    void mainChosen(QNPetsList& list, int petId);
    void foodChosen(QNPetsList& list);
    void autoSelect();
    void upgrade();
    void upgraded();
    void showUpgradeResult();
    void changeLevel(int level);
    void upgradeFinish();

    std::optional<int> m_mainId;
    std::vector<int> m_eatenIds;
    std::vector<int> m_eatenFigures;
    /// The main pet as it was when the request went out, for the climb of the bar.
    std::optional<protocol::PetData> m_before;
    int m_previewedLevel = 0;
    bool m_autoSelected = false;
    bool m_entered = false;

    RefPtr<Node> m_mainChoose;
    RefPtr<Label> m_chooseMain;
    RefPtr<Label> m_levelLabel;
    RefPtr<Label> m_newLevelLabel;
    RefPtr<Label> m_hpLabel;
    RefPtr<Label> m_phAtkLabel;
    /// Reads Magic for a pet that fights with magic.
    RefPtr<Label> m_atkCaption;
    RefPtr<Label> m_addhpLabel;
    RefPtr<Label> m_addphAtkLabel;
    RefPtr<Label> m_obtainExp;
    RefPtr<Label> m_obtainCoin;
    RefPtr<Label> m_needExp;
    RefPtr<ProgressBar> m_expBar;
    RefPtr<ProgressBar> m_previewBar;
    RefPtr<Button> m_upgradebtn;
    RefPtr<Button> m_sortPetBtn;
    std::array<RefPtr<Node>, 3> m_uparrow;
    std::array<RefPtr<QNThingSlot>, kMostEaten> m_slot;
    std::array<RefPtr<Node>, kMostEaten> m_placeholder;
    RefPtr<QNPetCardCCB> m_card;
};

}  // namespace qan
