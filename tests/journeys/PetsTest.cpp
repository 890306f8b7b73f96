// The roster: the ways in, the carousel from end to end, the side panel's overlays, gear put on at once, room for more
// pets, and the pet list as the level-up screen opens it.

#include "Data/QNDataManager.h"
#include "LocalServer.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetCardDetail.h"
#include "Pets/QNPetCardSkill.h"
#include "Pets/QNPetCardSlots.h"
#include "Pets/QNPetListInfo.h"
#include "Team/QNPetsList.h"
#include "Team/TeamScreens.h"
#include "UI/QNNetworkLoading.h"
#include "UI/QNPetListView.h"
#include "UI/Qan/QNArrowDetail.h"
#include "game/Player.h"
#include "input/TouchDispatcher.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/PetSteps.h"
#include "text/Label.h"

namespace qan::test {
namespace {

using namespace protocol;

// The most draw calls that a frame may take in any view passed to look().
constexpr int kDrawCallBudget = 30;
// The carousel scrolls by small cells, so a resting offset is a whole multiple of this width.
constexpr float kSmall = QNPetListScene::kSmallCellSize.width;

class Pets : public Journey {
protected:
    // The test must already have arrived in the game; the wait ensures that the list exists before
    // a reference to it is handed out.
    QNPetsList& openByRoleButton() {
        openRosterByRoleButton(*this);
        return waitFor<QNPetsList>();
    }

    // Takes the screenshot first and then reads the renderer's draw call count, so a view over
    // budget still leaves its picture.
    void look(const std::string& name) {
        screenshot(name);
        EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, kDrawCallBudget) << name;
    }

    QNPetListView& carousel() { return *find<QNPetListView>(); }

    /// The card of the big cell.
    QNPetCardCCB& bigCard() { return bigCardOf(*this); }

    // A positive count moves on to later cards and a negative one goes back, so dragBy(2) and
    // dragBy(-2) cancel out.
    void dragBy(int cells) { slideCarousel(*this, cells); }

    // The pets' ids in list order, without the hero, who has no entry here although he fills a
    // card.
    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (const PetData& pet : find<QNPetsList>()->petDatas()) ids.push_back(pet.id());
        return ids;
    }

    // The hat is the gear slot with index 0. Slots exist only while the equipment face is open, so
    // a caller turns the card to it first; the throw ends a test that hasn't.
    QNPetCardSlotCell& hatSlot() {
        for (Node* slot : ofClass<QNPetCardSlotCell>().shown()) {
            if (auto* cell = dynamic_cast<QNPetCardSlotCell*>(slot); cell->index() == 0) return *cell;
        }
        throw DriverError("no hat slot");
    }

    static std::string populationText() {
        const auto& player = playerData().snapshot();
        return std::to_string(player.petdata_size()) + "/" + std::to_string(player.population());
    }
};
AT_EVERY_SIZE(Pets);

// A suite of its own for TEST_F: these tests use the same helpers but run once, without the
// parameter that the TEST_P ones are repeated for.
class PetsRules : public Pets {};

TEST_P(Pets, TheRoleButtonAndTheMenuOpenTheRosterWithTheHeroFirst) {
    arriveAsVeteran(*this);
    QNPetsList& list = openByRoleButton();
    look("pets_roster");
    // One more than the pets owned, since the hero has a card too.
    EXPECT_EQ(list.getDataCount(), playerData().snapshot().petdata_size() + 1);
    EXPECT_EQ(bigCard().petId(), kHeroTargetId);
    EXPECT_EQ(textOf(named("m_level").within(ofClass<QNPetListInfo>())),
              std::to_string(playerData().snapshot().level()));
    EXPECT_TRUE(sees(containing(populationText())));
    // The roster must be closed and gone before the menu is tried, or the second wait would find
    // the list opened by the button.
    tap(named("close"));
    waitUntilGone(ofClass<QNPetsList>());

    tap(named("menuToggle"));
    wait(0.5f);
    tap(named("menu_role"));
    waitFor<QNPetsList>();
    EXPECT_EQ(bigCard().petId(), kHeroTargetId);
}

// The role panel takes six characters; the widest six stay on the hero's ribbon, ending at its middle.
TEST_P(Pets, TheLongestHeroNameStaysOnItsRibbon) {
    const std::string name = "WWWWWW";
    arriveAsNewRoleNamed(*this, name);
    openByRoleButton();
    const Node& card = bigCard();
    // The search is limited to the card, because the panel's title can carry the same name.
    const Node& label = waitFor(Target(name).within(&card));
    const Rect ribbon = find<Node>(named("m_cardDec1").within(&card))->worldBox();
    const Rect box = label.worldBox();
    EXPECT_GE(box.minX(), ribbon.minX()) << "the name runs off its ribbon";
    // The label's right end is pinned and longer names grow to the left, which is why the check
    // above looks at the left edge. One unit of difference is allowed.
    EXPECT_NEAR(box.maxX(), ribbon.center().x, 1) << "the name ends at the ribbon's middle";
    look("pets_longest_name");
}

TEST_P(Pets, EveryPanelButtonTurnsTheCardsToItsOverlayAndBack) {
    arriveAsVeteran(*this);
    openByRoleButton();
    // Pairs each button with a test for the overlay type it must bring up. The lambdas capture
    // nothing, so they fit a plain function pointer.
    const struct {
        const char* button;
        const char* name;
        bool (*isShown)(Node*);
    } overlays[] = {
        {"m_detailbtn", "attributes", [](Node* shown) { return dynamic_cast<QNPetCardDetail*>(shown) != nullptr; }},
        {"m_skillbtn", "skills", [](Node* shown) { return dynamic_cast<QNPetCardSkill*>(shown) != nullptr; }},
        {"m_equipbtn", "equipment", [](Node* shown) { return dynamic_cast<QNPetCardEquip*>(shown) != nullptr; }},
        {"m_fatebtn", "fates", [](Node* shown) { return dynamic_cast<QNPetCardFate*>(shown) != nullptr; }},
    };
    // The second round shows that a face opens again after it was closed; pictures are taken only
    // in the first.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [button, name, isShown] : overlays) {
            tap(named(button));
            wait(0.3f);
            EXPECT_TRUE(isShown(bigCard().overlay())) << name;
            if (round == 0) look(std::string("pets_") + name);
            tap(named(button));
            wait(0.3f);
            // The same button closes its overlay, leaving the card bare for the next one.
            EXPECT_EQ(bigCard().overlay(), nullptr) << name;
        }
    }
    // A pet's card, turned to its gear, after the hero's.
    dragBy(2);
    tap(named("m_equipbtn"));
    wait(0.3f);
    EXPECT_GT(bigCard().petId(), 0);
    look("pets_pet_equipment");
}

TEST_P(Pets, HoldingASkillShowsItsDescriptionAtItsRightUntilTheFingerLifts) {
    arriveAsVeteran(*this);
    openByRoleButton();
    tap(named("m_skillbtn"));
    wait(0.3f);
    // Kept by value, so the lift below happens at the same point as the press.
    const Rect row = ofClass<QNPetCardSkillCell>().shown().at(0)->worldBox();
    // A tap would lift the finger at once, so the press and the lift are sent separately, with the
    // tip checked in between.
    touch(TouchPhase::Began, row.center());
    wait(0.3f);
    const std::vector<Node*> tips = ofClass<QNArrowDetail>().shown();
    ASSERT_EQ(tips.size(), 1u);
    // The middle of the tip must lie beyond the row's right edge, so the finger doesn't cover it.
    EXPECT_GT(tips[0]->worldBox().center().x, row.maxX());
    look("pets_skill_tip");
    touch(TouchPhase::Ended, row.center());
    step(2);
    EXPECT_FALSE(sees(ofClass<QNArrowDetail>()));
}

TEST_P(Pets, TheCarouselIsDraggedAndFlungFromEndToEndAndSnapsToACard) {
    arriveAsVeteran(*this);
    QNPetsList& list = openByRoleButton();
    const int last = list.getDataCount() - 1;
    QNPetListView& view = carousel();

    dragBy(3);
    EXPECT_EQ(view.firstIndex(), 3);
    // The offset is negative as the content moves left. Checking it as well as the index shows
    // that the carousel stops exactly on a card and not somewhere between two.
    EXPECT_FLOAT_EQ(view.contentOffset().x, -3 * kSmall) << "it rests on a card";
    EXPECT_EQ(bigCard().petId(), list.getPetData(3)->id());
    // Compares only the first two characters of the label, leaving out whatever follows the level;
    // this suits levels of two digits, such as "45".
    EXPECT_EQ(textOf(named("m_level").within(ofClass<QNPetListInfo>())).substr(0, 2),
              std::to_string(list.getPetData(3)->level()));

    const Vec2 middle = view.toWorld({600, 100});
    flingToEnd(*this, true);
    EXPECT_EQ(view.firstIndex(), last);
    EXPECT_EQ(bigCard().petId(), list.getPetData(last)->id());
    look("pets_last");
    // Past the end it springs back.
    drag(middle, middle - Vec2(300, 0));
    // Long enough for the row to be pulled past its end and come back before the index is read.
    wait(1.5f);
    EXPECT_EQ(view.firstIndex(), last);

    flingToEnd(*this, false);
    EXPECT_EQ(view.firstIndex(), 0);
    EXPECT_EQ(bigCard().petId(), kHeroTargetId);
}

TEST_F(PetsRules, EquipAtOnceDressesTheCardThatIsShownAndTheListKeepsItsOrder) {
    arriveAsVeteran(*this);
    // Takes off the hero's piece in slot 0 before the roster opens, so there is an empty slot to
    // fill and a piece in the bag to fill it with.
    server().withPlayer([](server::Player& player) { (void)player.takeOffEquipment({server::kHeroOwner, 0}); });
    QNPetsList& list = openByRoleButton();
    tap(named("m_equipbtn"));
    wait(0.3f);
    dragBy(2);
    // Notes the order and the pet on the third card before anything is put on, then returns to the
    // hero; the end of the test compares both.
    const std::vector<int> order = shownIds();
    const int shown = bigCard().petId();
    dragBy(-2);
    ASSERT_EQ(bigCard().petId(), kHeroTargetId);
    // An empty slot may hold 0 or a negative id, so anything up to 0 counts as bare.
    EXPECT_LE(playerData().snapshot().equips(0).identifyid(), 0);
    EXPECT_TRUE(hatSlot().isAddIconVisible()) << "the hat lies in the bag";

    tap("Equip best");
    waitForReplies();
    wait(0.5f);
    EXPECT_GT(playerData().snapshot().equips(0).identifyid(), 0);
    // The loading cover must be gone as well, or the roster would stay blocked after the gear had
    // arrived.
    EXPECT_FALSE(sees(ofClass<QNNetworkLoading>()));
    look("pets_equipped");

    // The push keeps the list as it was chosen and ordered, so each card still shows its own pet.
    dragBy(2);
    EXPECT_EQ(shownIds(), order);
    EXPECT_EQ(bigCard().petId(), shown);
    // The hero's card comes on top of the pets, as at the opening: 12 ids mean 13 cards.
    EXPECT_EQ(list.getDataCount(), static_cast<int>(order.size()) + 1);
}

TEST_F(PetsRules, APickerKeepsItsChoiceOfPetsThroughAPush) {
    arriveAsVeteran(*this);
    QNPetsList* picker =
        openPetList({.type = QNPetsListType::Browse, .heroFirst = false, .purpose = PetListPurpose::Formation});
    // Opening can give back null, and nothing below makes sense without the list.
    ASSERT_NE(picker, nullptr);
    wait(0.5f);
    // Buying room is only the means here: it makes the server send new player data while the
    // picker is open, and the chosen pets must come through with the same ids in the same order.
    const std::vector<int> chosen = shownIds();
    tap(containing(populationText()));
    tap(text("Common.Confirm"));
    waitForReplies();
    EXPECT_EQ(shownIds(), chosen);
}

TEST_F(PetsRules, RoomForMorePetsIsBoughtAtAPriceAndRefusedWhenTheDiamondsRunOut) {
    arriveAsVeteran(*this);
    openByRoleButton();
    // Copies of both numbers, so that they still hold the starting values after the purchase.
    const int before = playerData().snapshot().population();
    const int diamonds = playerData().snapshot().diamond();
    const std::string offer = text("PetList.BuyPopulation", 5, 50);
    // Nothing is spent until the price is agreed to.
    tap(containing(populationText()));
    waitForText(offer);
    screenshot("pets_population_offer");
    tap(text("Common.Cancel"));
    waitUntilGone(containing(offer));
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds);

    tap(containing(populationText()));
    waitForText(offer);
    tap(text("Common.Confirm"));
    waitForReplies();
    wait(0.5f);
    // One purchase adds 5 places and costs 50 diamonds: from 20 places and 500 diamonds to 25 and
    // 450.
    EXPECT_EQ(playerData().snapshot().population(), before + 5);
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds - 50);
    EXPECT_TRUE(sees(containing(populationText())));

    // Spends all but 10 diamonds, less than the price of 50: with 450 left, 440 go.
    server().withPlayer([](server::Player& player) {
        (void)player.spend(server::Purse::Diamonds, player.amount(server::Purse::Diamonds) - 10);
    });
    // Gives the client a moment to take in the new balance before the next offer.
    step(2);
    tap(containing(populationText()));
    tap(text("Common.Confirm"));
    // The offer still appears; the refusal comes only once it is confirmed.
    waitForText("You need 50 diamonds to make room for more pets.");
    screenshot("pets_population_refused");
    // Still the 5 places from the first purchase and no more.
    EXPECT_EQ(playerData().snapshot().population(), before + 5);
}

TEST_F(PetsRules, WhereSeveralArePickedThePanelOnlySaysThatGearIsChangedInTheRoster) {
    arriveAsVeteran(*this);
    openPetList({.type = QNPetsListType::MultiSelect,
                 .heroFirst = false,
                 .purpose = PetListPurpose::Food,
                 .cellType = QNPetListCellType::UpgradeFood,
                 .tip = QNPetListInfo::TitleTip::ChooseUpgrade});
    wait(0.5f);
    // The toast is the same for all three buttons, so the pause at the end of each round lets it
    // fade before the next one is awaited.
    for (const char* button : {"m_equipbtn", "m_skillbtn", "m_fatebtn"}) {
        tap(named(button));
        waitForText("Gear, skills and fates can be changed from My Team.");
        EXPECT_EQ(bigCard().overlay(), nullptr) << button;
        wait(3);
    }
    // Details change nothing about a pet, and they still open while several are being picked.
    tap(named("m_detailbtn"));
    wait(0.3f);
    EXPECT_NE(dynamic_cast<QNPetCardDetail*>(bigCard().overlay()), nullptr);
    screenshot("pets_choose_food");
}

}  // namespace
}  // namespace qan::test
