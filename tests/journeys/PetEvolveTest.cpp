// Evolving pets, by taps from the town: the pet that evolves beside its new form, the twin and the books filled in
// from the player's pets or marked missing, the effect that turns it into its new form; a new role that feeds its
// starter to the top and follows the offer into its first evolution, and a veteran who takes the fire starter to its
// last step.

#include <filesystem>
#include <fstream>

#include "Baby/QNPetEvolveCCB.h"
#include "Baby/QNPetInfoNodeCCB.h"
#include "Baby/QNUpgradeCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetItem.h"
#include "Team/QNPetsList.h"
#include "UI/Qan/QNDetail.h"
#include "UI/Qan/QNNPCNode.h"
#include "game/Player.h"
#include "scene/Sprite.h"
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
constexpr int kBook = 32;
constexpr int kFood = 31;
/// The fire starter's figure from the purple quality on.
constexpr int kSunplumeFigure = 101;

class PetEvolve : public Journey {
protected:
    QNPetEvolveCCB& panel() { return *find<QNPetEvolveCCB>(); }

    void openFromTheMenu(const char* entry) {
        tap(named("menuToggle"));
        wait(0.5f);
        tap(named(entry));
    }

    /// Opens the picker by the frame of the pet that evolves, and takes that pet.
    void chooseMainPet(int petId) {
        tap(named("m_mainChoose").within(named("m_mainnode")));
        waitFor<QNPetsList>();
        wait(0.5f);
        screenshot(m_pickerShots + "_" + std::to_string(++m_pickers));
        // Each small card's badge stays within its card, clear of its neighbours'.
        for (Node* cell : ofClass<QNPetItemVariety>().shown()) {
            const Rect box = cell->worldBox();
            for (const auto& child : cell->children()) {
                if (!dynamic_cast<Sprite*>(child.get()) || !child->isVisible()) continue;
                EXPECT_GE(child->worldBox().minX(), box.minX());
                EXPECT_LE(child->worldBox().maxX(), box.maxX());
            }
        }
        pickFromCarousel(*this, petId);
        waitUntilGone(ofClass<QNPetsList>());
        wait(0.5f);
    }

    /// On the level-up screen, opened from the menu, the sort button picks the food that takes the pet to its step's
    /// top; the screen then offers evolution.
    void feedToTheTop(int petId) {
        openFromTheMenu("menu_upgrade");
        waitFor<QNUpgradeCCB>();
        wait(0.5f);
        tap(named("m_mainChoose"));
        waitFor<QNPetsList>();
        wait(0.5f);
        pickFromCarousel(*this, petId);
        waitUntilGone(ofClass<QNPetsList>());
        wait(0.5f);
        tap(named("m_sortPetBtn"));
        wait(0.3f);
        tap(named("m_upgradebtn"));
        waitForReplies();
        waitForText(text("PetEvolve.Warning.MaxLevel"));
    }

    std::string line(const char* card, const char* member) { return textOf(named(member).within(named(card))); }

    bool evolveEnabled() { return find<Button>(named("m_button"))->isEnabled(); }

    /// The level line of the pet that evolves is red while it is short of its step's top, and green at it.
    bool levelIsRed() {
        const Color shown = find<Node>(named("m_orgLv").within(named("m_mainnode")))->color();
        return shown.r > 200 && shown.g < 128;
    }
    bool levelIsGreen() {
        const Color shown = find<Node>(named("m_orgLv").within(named("m_mainnode")))->color();
        return shown.g > 180 && shown.r < 160;
    }

    /// Evolves, and films the effect and the new form's card lighting up; the evolved figure must be seen in it.
    void evolve(const std::string& strip, int newFigure) {
        tap(named("m_button"));
        waitForReplies();
        filmStrip(*this, strip + "_1", 2.8f, 0.2f);
        EXPECT_TRUE(sees(Target("the evolved figure", [newFigure](Node& node) {
            auto* figure = dynamic_cast<QNNPCNode*>(&node);
            return figure && figure->npcId() == newFigure;
        }))) << "the effect ended before the new form showed";
        filmStrip(*this, strip + "_2", 2.6f, 0.2f);
        wait(1.0f);
    }

    static const PetData* pet(int id) { return playerData().getPetData(id); }

    static std::vector<int> idsOf(int dataId, int quality = -1) {
        std::vector<int> ids;
        for (const PetData& each : playerData().snapshot().petdata()) {
            if (each.dataid() == dataId && (quality < 0 || each.quality() == quality)) ids.push_back(each.id());
        }
        return ids;
    }

    static int money() { return playerData().snapshot().money(); }

    /// What this test's pictures of the picker are called, so that no test's overwrite another's.
    std::string m_pickerShots = "pet_evolve_picker";
    int m_pickers = 0;
};
AT_EVERY_SIZE(PetEvolve);

TEST_P(PetEvolve, ANewRoleFeedsItsStarterToTheTopAndFollowsTheOfferIntoItsFirstEvolution) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 1, 3);
    step(2);
    tap(named("menuToggle"));
    // The menu's entries come in once its pictures are ready.
    waitFor(named("menu_upgrade"));
    EXPECT_FALSE(sees(named("menu_evolve"))) << "evolution opens with the first book";
    tap(named("menuToggle"));
    wait(0.5f);

    // The chest of stage 1-4 holds the first book, and the meadow's fights and chests some food.
    passStagesThrough(server(), 1, 4);
    server().withPlayer([](server::Player& player) {
        player.addPet(kBook);
        for (int n = 0; n < 4; ++n) player.addPet(kFood);
    });
    waitUntil([&] { return !idsOf(kBook).empty(); });
    const int starter = idsOf(kFireStarter).front();
    const int book = idsOf(kBook).front();

    // Off to the level-up screen, which feeds it the food to the top, and offers evolution.
    feedToTheTop(starter);
    EXPECT_EQ(pet(starter)->level(), 10);
    tap(text("PetUpgrade.GoEvolve"));

    // A fresh evolution screen stands in place of the level-up screen; the player picks the pet that grew.
    waitFor<QNPetEvolveCCB>();
    wait(0.5f);
    EXPECT_FALSE(sees(ofClass<QNUpgradeCCB>()));
    EXPECT_FALSE(panel().mainPet());
    EXPECT_TRUE(sees(text("PetEvolve.PickFirst")));
    chooseMainPet(starter);
    ASSERT_TRUE(panel().mainPet());
    EXPECT_EQ(panel().mainPet()->id(), starter);
    EXPECT_EQ(line("m_mainnode", "m_atkCaption"), text("Pet.Prop.Magic")) << "the starter fights with magic";
    EXPECT_FALSE(sees(text("PetEvolve.PickFirst")));
    screenshot("pet_evolve_new_role");
    EXPECT_EQ(line("m_newnode", "m_orgLv"), "10/20");
    EXPECT_EQ(panel().materialIds(), std::vector<int>{book});
    EXPECT_FALSE(sees(text("PetEvolve.Warning.NoMaterial")));
    EXPECT_EQ(line("m_mainnode", "m_orgLv"), "10/10");
    EXPECT_TRUE(evolveEnabled());
    screenshot("pet_evolve_first_ready");
    const int coins = money();
    evolve("pet_evolve_first_strip", 1);
    EXPECT_EQ(pet(starter)->star(), 2);
    EXPECT_EQ(pet(starter)->quality(), 1);
    EXPECT_EQ(pet(book), nullptr);
    EXPECT_EQ(money(), coins - 500);
    EXPECT_EQ(panel().mainPet(), nullptr) << "the pet is chosen anew";
    EXPECT_FALSE(evolveEnabled());
    screenshot("pet_evolve_first_done");

    tap(named("close"));
    waitUntilGone(ofClass<QNPetEvolveCCB>());
    EXPECT_FALSE(sees(ofClass<QNUpgradeCCB>())) << "going back leads to the town, not to the level-up screen";
}

TEST_P(PetEvolve, AVeteranTakesTheFireStarterToItsLastStep) {
    m_pickerShots = "pet_evolve_veteran_picker";
    arriveAsVeteran(*this);
    step(2);
    openFromTheMenu("menu_evolve");
    waitFor<QNPetEvolveCCB>();
    wait(0.5f);

    // The purple starter is five levels short of its step's top, and has no twin yet.
    const std::vector<int> blues = idsOf(kFireStarter, 2);
    ASSERT_EQ(blues.size(), 2u);
    const int purple = idsOf(kFireStarter, 3).front();
    chooseMainPet(purple);
    EXPECT_EQ(line("m_mainnode", "m_orgLv"), "40/45");
    EXPECT_TRUE(levelIsRed());
    EXPECT_EQ(line("m_newnode", "m_orgLv"), "45/60");
    EXPECT_EQ(count(text("PetEvolve.Warning.NoMaterial")), 1) << "the twin; the three books are there";
    EXPECT_EQ(panel().materialIds().size(), 3u);
    EXPECT_FALSE(evolveEnabled());
    screenshot("pet_evolve_twin_missing");

    // A slot describes its material.
    tap(named("m_material4"));
    waitFor<QNDetail>();
    EXPECT_TRUE(sees(containing("Wishlet")));
    screenshot("pet_evolve_material_detail");
    tapAt({10, 10});
    waitUntilGone(ofClass<QNDetail>());

    // The first blue one wears gear, so it cannot be given up, but it can evolve: at its top, it takes the other blue
    // one and two books to become purple.
    chooseMainPet(blues[1]);
    EXPECT_TRUE(sees(text("PetEvolve.Warning.MaterialBound")));
    EXPECT_FALSE(evolveEnabled());
    screenshot("pet_evolve_twin_bound");
    chooseMainPet(blues[0]);
    EXPECT_EQ(line("m_mainnode", "m_orgLv"), "30/30");
    EXPECT_TRUE(levelIsGreen());
    ASSERT_EQ(panel().materialIds().size(), 3u);
    EXPECT_EQ(panel().materialIds().front(), blues[1]);
    EXPECT_TRUE(evolveEnabled());
    screenshot("pet_evolve_ready");
    const int coins = money();
    evolve("pet_evolve_strip", kSunplumeFigure);
    EXPECT_EQ(pet(blues[0])->star(), 4);
    EXPECT_EQ(pet(blues[0])->quality(), 3);
    EXPECT_EQ(pet(blues[1]), nullptr);
    EXPECT_EQ(idsOf(kBook).size(), 4u);
    EXPECT_EQ(money(), coins - 8000);
    screenshot("pet_evolve_done");

    // Fed to the top of its new step, it follows the offer, and the first purple one is its twin.
    tap(named("close"));
    waitUntilGone(ofClass<QNPetEvolveCCB>());
    feedToTheTop(blues[0]);
    tap(text("PetUpgrade.GoEvolve"));
    waitFor<QNPetEvolveCCB>();
    wait(0.5f);
    chooseMainPet(blues[0]);
    ASSERT_TRUE(panel().mainPet());
    EXPECT_EQ(panel().mainPet()->id(), blues[0]);
    EXPECT_EQ(line("m_mainnode", "m_orgLv"), "45/45");
    ASSERT_FALSE(panel().materialIds().empty());
    EXPECT_EQ(panel().materialIds().front(), purple);
    EXPECT_TRUE(evolveEnabled());
    evolve("pet_evolve_top_strip", kSunplumeFigure);
    EXPECT_EQ(pet(blues[0])->quality(), 4);
    EXPECT_EQ(idsOf(kBook).size(), 1u);

    // At the last star there is nothing more to evolve into.
    const auto* info = staticData().selectPetInfo(kFireStarter, 4);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(pet(blues[0])->star(), info->starmax());
}

TEST_P(PetEvolve, AnEffectThatCannotBeReadStillEndsInTheNewFormWithTheScreenFree) {
    m_pickerShots = "pet_evolve_unread_effect_picker";
    arriveAsVeteran(*this);
    step(2);
    openFromTheMenu("menu_evolve");
    waitFor<QNPetEvolveCCB>();
    wait(0.5f);
    const int main = idsOf(kFireStarter, 2).front();
    chooseMainPet(main);
    ASSERT_TRUE(evolveEnabled());

    std::filesystem::create_directories(resourcesDir() / "ccbi");
    std::ofstream(resourcesDir() / "ccbi/pet_upgrade_effect.ccbi") << "damaged";
    expectError("pet_upgrade_effect.ccbi");
    tap(named("m_button"));
    waitForReplies();
    wait(3);
    EXPECT_EQ(pet(main)->star(), 4);
    EXPECT_EQ(panel().mainPet(), nullptr) << "the pet is chosen anew";
    screenshot("pet_evolve_without_effect");

    // Nothing holds the touches: the picker opens, and the screen closes.
    chooseMainPet(main);
    EXPECT_EQ(line("m_mainnode", "m_orgLv"), "30/45");
    tap(named("close"));
    waitUntilGone(ofClass<QNPetEvolveCCB>());
}

}  // namespace
}  // namespace qan::test
