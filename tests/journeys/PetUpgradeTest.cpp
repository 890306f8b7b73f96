// Feeding pets from the town's menu: choosing the pet that grows and its food by hand and by the sort button, the
// preview of what it would become, the meal's effect, the bar climbing through the levels with the labels following,
// and the offer to evolve at the top of a step; on a new role and on a veteran's.

#include "Baby/QNUpgradeCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "LocalServer.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetListInfo.h"
#include "Team/QNPetsList.h"
#include "Widgets/VQXRadio.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/FilmStrip.h"
#include "support/Journey.h"
#include "support/PetSteps.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kFireStarter = 1;
constexpr int kFood = 31;
/// What the chest of the first stage holds.
constexpr int kChestPet = 10;
/// The helmet of the first tier.
constexpr int kFirstGear = 100;

class PetUpgrade : public Journey {
protected:
    QNUpgradeCCB& panel() { return *find<QNUpgradeCCB>(); }

    void openFromTheMenu() {
        tap(named("menuToggle"));
        wait(0.5f);
        tap(named("menu_upgrade"));
        waitFor<QNUpgradeCCB>();
        wait(0.5f);
    }

    /// Opens the picker by the frame of the main pet, turns the carousel to that pet, and takes it.
    void chooseMainPet(int petId) {
        tap(named("m_mainChoose"));
        waitFor<QNPetsList>();
        wait(0.5f);
        pickFromCarousel(*this, petId);
        waitUntilGone(ofClass<QNPetsList>());
        wait(0.5f);
    }

    std::string label(const char* member) { return textOf(named(member)); }

    bool previewShown() { return sees(named("m_newLevelLabel")); }

    static const PetData& pet(int id) { return *playerData().getPetData(id); }

    static int firstOf(int dataId, int quality = -1) {
        for (const PetData& pet : playerData().snapshot().petdata()) {
            if (pet.dataid() == dataId && (quality < 0 || pet.quality() == quality)) return pet.id();
        }
        return -1;
    }

    /// Feeds, and films the meal and then the bar's climb, which is quicker.
    void feed(const std::string& strip) {
        tap(named("m_upgradebtn"));
        waitForReplies();
        filmStrip(*this, strip + "_meal", 2.2f, 0.2f);
        filmStrip(*this, strip + "_bar", 1.2f, 0.1f);
        // The food is forgotten once the bar has finished.
        waitUntil([&] { return panel().eatenIds().empty(); });
        wait(0.5f);
    }
};
AT_EVERY_SIZE(PetUpgrade);

TEST_P(PetUpgrade, ANewRoleFeedsWhatTheFirstChestHeldUpOneLevelAndThenSeveral) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 1, 1);
    server().withPlayer([](server::Player& player) {
        player.addPet(kChestPet);
        player.addPet(kFood);
    });
    step(2);
    openFromTheMenu();
    screenshot("pet_upgrade_empty");
    EXPECT_FALSE(find<Button>(named("m_upgradebtn"))->isEnabled());

    tap(named("m_slot1"));
    waitForText(text("PetUpgrade.Warning.NoMainPet"));
    tap(text("Common.Confirm"));

    const int starter = firstOf(kFireStarter);
    const int food = firstOf(kChestPet);
    ASSERT_GT(food, 0);
    chooseMainPet(starter);
    ASSERT_TRUE(panel().mainPet());
    EXPECT_EQ(panel().mainPet()->id(), starter);
    EXPECT_EQ(label("m_levelLabel"), "1");
    EXPECT_EQ(label("m_atkCaption"), text("Pet.Prop.Magic")) << "the starter fights with magic";
    EXPECT_EQ(label("m_obtainExp"), "0");
    EXPECT_FALSE(previewShown());

    tap(named("m_slot1"));
    waitFor<QNPetsList>();
    wait(0.5f);
    pickFromCarousel(*this, food);
    wait(0.3f);
    screenshot("pet_upgrade_food_picker");
    // The tip reads as words, and its button stands inside its board.
    EXPECT_TRUE(sees("Cost:"));
    EXPECT_TRUE(sees("Total XP:"));
    {
        const Rect board = find<Node>(named("m_tipboard"))->worldBox();
        const Rect confirm = find<Node>(tagged(QNPetListInfoUpgradeTip::kConfirmTag))->worldBox();
        EXPECT_GE(confirm.minY(), board.minY());
        EXPECT_LE(confirm.maxY(), board.maxY());
        EXPECT_LE(confirm.maxX(), board.maxX());
    }
    {
        // The big card's check box sits in its star plate, off the art.
        const Target card = ofClass<QNPetCardCCB>().within(ofClass<QNPetsList>());
        const Node* radio = find<Node>(ofClass<VQXRadio>().within(card));
        const Node* plate = find<Node>(named("starPlate").within(card));
        ASSERT_TRUE(radio && plate);
        EXPECT_GE(radio->worldBox().minY(), plate->worldBox().minY());
        EXPECT_LE(radio->worldBox().maxY(), plate->worldBox().maxY());
    }
    tap(tagged(QNPetListInfoUpgradeTip::kConfirmTag));
    waitUntilGone(ofClass<QNPetsList>());
    wait(0.5f);

    // A white pet of level 1 gives 100, and the starter needs 40 for level 2 and 80 more for level 3.
    EXPECT_EQ(panel().eatenIds(), std::vector<int>{food});
    EXPECT_EQ(label("m_obtainExp"), "100");
    EXPECT_EQ(label("m_obtainCoin"), "10");
    EXPECT_TRUE(previewShown());
    EXPECT_EQ(label("m_newLevelLabel"), "2");
    screenshot("pet_upgrade_preview_one");

    const int coins = playerData().snapshot().money();
    feed("pet_upgrade_one");
    EXPECT_EQ(pet(starter).level(), 2);
    EXPECT_EQ(playerData().getPetData(food), nullptr);
    EXPECT_EQ(playerData().snapshot().money(), coins - 10);
    EXPECT_EQ(label("m_levelLabel"), "2");
    EXPECT_TRUE(panel().eatenIds().empty());
    EXPECT_FALSE(previewShown());
    EXPECT_FALSE(sees(named("m_chooseMain")));
    screenshot("pet_upgrade_one_done");

    // The sort button finds the Dumpling, whose 500, with the 60 left over from the first meal, take the starter from 2
    // to 6.
    tap(named("m_sortPetBtn"));
    wait(0.3f);
    ASSERT_EQ(panel().eatenIds(), std::vector<int>{firstOf(kFood)});
    EXPECT_EQ(label("m_obtainExp"), "500");
    EXPECT_EQ(label("m_newLevelLabel"), "6");
    feed("pet_upgrade_several");
    EXPECT_EQ(pet(starter).level(), 6);
    EXPECT_EQ(label("m_levelLabel"), "6");
}

TEST_P(PetUpgrade, AVeteranFeedsUpSeveralLevelsAndAtTheTopIsOfferedEvolution) {
    arriveAsVeteran(*this);
    // A Dumpling that wears gear may not be eaten, so the sort button leaves it be.
    const int dressed = firstOf(kFood);
    server().withPlayer([dressed](server::Player& player) {
        for (const ItemData& piece : player.snapshot().bagitems()) {
            if (piece.modelid() == kFirstGear) {
                ASSERT_TRUE(player.putOnEquipment(dressed, 0, piece.identifyid()));
                return;
            }
        }
        FAIL() << "no gear in the bag";
    });
    step(2);
    openFromTheMenu();
    // The purple fire starter stands at level 40 of a step that ends at 45.
    const int main = firstOf(kFireStarter, 3);
    chooseMainPet(main);
    const int before = pet(main).level();
    ASSERT_EQ(before, 40);
    const std::string hpBefore = label("m_hpLabel");

    // The sort button takes the food that covers the way to the top.
    tap(named("m_sortPetBtn"));
    wait(0.3f);
    ASSERT_FALSE(panel().eatenIds().empty());
    for (int id : panel().eatenIds()) {
        EXPECT_EQ(pet(id).dataid(), kFood);
        EXPECT_NE(id, dressed);
    }
    EXPECT_EQ(label("m_newLevelLabel"), "45");
    EXPECT_TRUE(sees(named("m_addhpLabel")));
    screenshot("pet_upgrade_preview_top");
    tap(named("m_sortPetBtn"));
    waitForText(text("PetUpgrade.Warning.AutoAlready"));
    tap(text("Common.Confirm"));

    feed("pet_upgrade_top");
    EXPECT_EQ(pet(main).level(), 45);
    EXPECT_EQ(label("m_levelLabel"), "45");
    EXPECT_NE(label("m_hpLabel"), hpBefore) << "the attributes followed the levels";
    waitForText(text("PetEvolve.Warning.MaxLevel"));
    screenshot("pet_upgrade_offer_evolution");
    EXPECT_TRUE(sees(text("PetUpgrade.GoEvolve")));

    // Later, the card in the frame opens the picker again.
    tap(text("Common.Cancel"));
    wait(0.5f);
    tap(named("m_mainChoose"));
    waitFor<QNPetsList>();
}

}  // namespace
}  // namespace qan::test
