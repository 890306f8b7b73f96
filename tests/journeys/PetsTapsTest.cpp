// Every button of the roster answers, on a new role and on a veteran's: the faces of a card and where they open, the
// arrows and the small cards, the price of room for more pets, locked fate slots, Train, and the fate shop's full bag.

#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "LocalServer.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNFateShop.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetCardDetail.h"
#include "Pets/QNPetCardSlots.h"
#include "Pets/QNPetListInfo.h"
#include "Team/QNPetsList.h"
#include "UI/QNPetListView.h"
#include "UI/QNTable.h"
#include "Widgets/VQXRadioList.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/PetSteps.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

// Fills the place in the toast that a closed face raises.
constexpr const char* kWhereFacesOpen = "after stage 2-3";
// A unit's data id, given to the server to add the pet and then compared with the dataid of the
// pet on the big card.
constexpr int kDumpling = 31;

class PetsTaps : public Journey {
protected:
    QNPetListView& carousel() { return *find<QNPetListView>(); }

    QNPetCardCCB& bigCard() { return bigCardOf(*this); }

    /// The panel's title, which names the unit on the big card.
    bool panelTitled(const std::string& name) { return sees(Target(name).within(named("m_tipboard"))); }

    // A button that isn't found counts as not marked.
    bool isMarked(const char* faceButton) {
        auto* button = find<Button>(named(faceButton));
        return button && button->state() == ButtonState::Highlighted;
    }

    /// Taps, and waits until the toast that it raised has gone again.
    void tapAndRead(const Target& target, const std::string& words) {
        // Waiting for the toast to go matters when the same words come up several times in a row:
        // otherwise the next wait would be met by the old toast.
        tap(target);
        waitForText(words);
        waitUntilGone(containing(words));
    }

    // Builds the pet count the way the roster prints it, from the snapshot at the time of the
    // call: 3 pets with room for 20 give "3/20".
    static std::string populationText() {
        const auto& player = playerData().snapshot();
        return std::to_string(player.petdata_size()) + "/" + std::to_string(player.population());
    }
};
AT_EVERY_SIZE(PetsTaps);

TEST_P(PetsTaps, OnANewRoleTheClosedFacesSayWhereTheyOpenAndTheArrowsAndSmallCardsTurnTheCarousel) {
    arriveAsNewRole(*this);
    openRosterByRoleButton(*this);
    ASSERT_EQ(bigCard().petId(), kHeroTargetId);
    EXPECT_TRUE(panelTitled(kHeroName));

    const std::string closed = text("Common.FuncTip", kWhereFacesOpen);
    // The three faces share one toast text, so each must raise it anew, and none may turn the card
    // or keep its mark.
    for (const char* face : {"m_equipbtn", "m_skillbtn", "m_fatebtn"}) {
        tapAndRead(named(face), closed);
        EXPECT_EQ(bigCard().overlay(), nullptr) << face;
        EXPECT_FALSE(isMarked(face)) << face;
    }
    // The details face is open even to a new role; the first tap turns the card to it and the
    // second turns it back.
    tap(named("m_detailbtn"));
    wait(0.3f);
    EXPECT_NE(dynamic_cast<QNPetCardDetail*>(bigCard().overlay()), nullptr);
    EXPECT_TRUE(isMarked("m_detailbtn")) << "the open face is marked";
    screenshot("pets_taps_new_role");
    tap(named("m_detailbtn"));
    wait(0.3f);
    EXPECT_FALSE(isMarked("m_detailbtn"));

    // The hero isn't in this list but holds place 0 of the carousel, so pets[0] is at place 1 and
    // pets[1] at place 2.
    const auto& pets = find<QNPetsList>()->petDatas();
    // Two pets are needed for pets[1] and for the cell at place 2 below.
    ASSERT_GE(pets.size(), 2u);
    tap(named("nextPet"));
    wait(1);
    EXPECT_EQ(bigCard().petId(), pets[0].id());
    EXPECT_TRUE(panelTitled(staticData().selectPetInfo(pets[0].dataid(), pets[0].quality())->name()));
    tap(named("previousPet"));
    wait(1);
    EXPECT_EQ(bigCard().petId(), kHeroTargetId);

    // The second pet's small card, two places on.
    tap(carousel().cellAtIndex(2)->part());
    wait(1);
    EXPECT_EQ(bigCard().petId(), pets[1].id());
    EXPECT_EQ(carousel().firstIndex(), 2);
    screenshot("pets_taps_new_role_last");
    // At the last card the row goes on with the first ones.
    QNPetListViewCell* heroCell = carousel().cellAtIndex(0);
    // The hero's cell must exist and be in view before it can be tapped; this is what shows that
    // the row wraps round.
    ASSERT_TRUE(heroCell && shownPoint(*heroCell->part()));
    tap(heroCell->part());
    wait(1);
    EXPECT_EQ(bigCard().petId(), kHeroTargetId);

    // The count is also the button for more room, and it offers 5 places for 50 diamonds.
    // Cancelling ends the test without a purchase.
    tap(containing(populationText()));
    waitForText(text("PetList.BuyPopulation", 5, 50));
    tap(text("Common.Cancel"));
}

TEST_P(PetsTaps, APetThatNeverFightsShowsNoAttackRatherThanNoughts) {
    arriveAsNewRole(*this);
    // The pet is added on the server, and the wait gives the client time to learn of it before the
    // roster is built.
    server().withPlayer([](server::Player& player) { player.addPet(kDumpling); });
    waitForReplies();
    openRosterByRoleButton(*this);
    // The new pet is looked for on the last card; the next line makes sure that it is the one
    // shown.
    flingToEnd(*this, true);
    ASSERT_EQ(playerData().getPetData(bigCard().petId())->dataid(), kDumpling);
    tap(named("m_detailbtn"));
    wait(0.3f);
    for (const char* attack : {"m_phatk", "m_mgcatk"}) {
        // The side panel and the card's overlay use the same label names, so each search is kept
        // within one of them.
        EXPECT_EQ(textOf(named(attack).within(ofClass<QNPetListInfo>())), "-") << attack;
        EXPECT_EQ(textOf(named(attack).within(ofClass<QNPetCardDetail>())), "-") << attack;
    }
    // Defence still shows its number, so the dash belongs to attack alone and not to every
    // attribute of such a pet.
    EXPECT_EQ(textOf(named("m_phdef").within(ofClass<QNPetListInfo>())),
              std::to_string(getPropValue(playerData().getPetData(bigCard().petId())->attrs(), kPropPowerDef)));
    screenshot("pets_taps_helper");
}

TEST_P(PetsTaps, OnAVeteranTheArrowsLeaveTheBigCardClear) {
    arriveAsVeteran(*this);
    openRosterByRoleButton(*this);
    tap(named("m_detailbtn"));
    tap(named("nextPet"));
    wait(1);
    tap(named("nextPet"));
    wait(1);
    // Two steps on, the carousel has cards on both sides, so both arrows are expected on screen.
    EXPECT_EQ(carousel().firstIndex(), 2);
    const Rect card = bigCard().worldBox();
    for (const char* arrow : {"previousPet", "nextPet"}) {
        auto* shown = find<Node>(named(arrow));
        ASSERT_TRUE(shown) << arrow;
        // Both boxes are in world coordinates, so they can be compared although the nodes have
        // different parents.
        EXPECT_FALSE(shown->worldBox().intersects(card)) << arrow;
    }
    screenshot("pets_taps_arrows");
    tap(named("previousPet"));
    wait(1);
    EXPECT_EQ(carousel().firstIndex(), 1);
}

TEST_P(PetsTaps, OnAVeteranTrainALockedFateSlotAndAnEmptyOneAnswer) {
    arriveAsVeteran(*this);
    openRosterByRoleButton(*this);
    tap(named("m_skillbtn"));
    wait(0.3f);
    EXPECT_TRUE(isMarked("m_skillbtn"));
    tap(text("PetList.SkillUp"));
    waitFor(named("m_ttfPoint"));  // Train opens the hero's talents.
    tap(named("onCloseClick"));
    waitUntilGone(named("m_ttfPoint"));

    tap(named("m_fatebtn"));
    wait(0.3f);
    // Opening another face moves the mark: the new button gains it and the old one loses it.
    EXPECT_TRUE(isMarked("m_fatebtn"));
    EXPECT_FALSE(isMarked("m_skillbtn"));
    screenshot("pets_taps_fates_face");
    // The first pet wears fates in its first two slots, and the next two are open and empty.
    tap(named("nextPet"));
    wait(1);
    const PetData& pet = *playerData().getPetData(bigCard().petId());
    // One slot opens every ten levels, so this is both the number of open slots and the index of
    // the first locked one. At level 45 slots 0 to 3 are open, and slot 4 asks for level (4 + 1) *
    // 10 = 50.
    const int open = pet.level() / 10;
    // There must be a locked slot left to tap; the last index is 7.
    ASSERT_LT(open, 8);
    tapAndRead(cardSlot(open), text("PetList.FateSlotLocked", (open + 1) * 10));
    EXPECT_FALSE(sees(ofClass<QNFateList>()));

    const auto& worn = pet.fatesonbody();
    // Checks the veteran's outfit first, as the taps below rely on slot 1 being worn and slot 2
    // being empty.
    ASSERT_TRUE(isFilledSlot(worn[1]));
    ASSERT_FALSE(isFilledSlot(worn[2]));
    tap(cardSlot(2));
    waitFor<QNFateList>();
    // An empty slot has nothing to take off, so the list offers only to put something on.
    EXPECT_TRUE(sees(text("Main.Equip")));
    EXPECT_FALSE(sees(text("Item.UnEquip")));
    screenshot("pets_taps_empty_fate_slot");
    tap(text("Common.Back"));
    waitUntilGone(ofClass<QNFateList>());

    tap(cardSlot(1));
    auto& ownFate = waitFor<QNFateList>();
    EXPECT_TRUE(sees(text("Item.UnEquip"))) << "a worn fate opens on itself";

    // Its pages turn on a slow drag and on a tap on their dots.
    QNTable& pages = *ownFate.grid();
    // The dot tapped at the end is the third, which needs a third page.
    ASSERT_GE(pages.pageCount(), 3);
    const Vec2 middle = *shownPoint(pages);
    // Moves 0.6 of the page's width to the left, beyond the half where the table goes over to the
    // next page; the 0.2 below stays short of it.
    drag(middle, middle - Vec2(pages.size().width * 0.6f, 0));
    wait(0.5f);
    EXPECT_EQ(pages.currentPage(), 1) << "a slow drag past half a page";
    drag(middle, middle - Vec2(pages.size().width * 0.2f, 0));
    wait(0.5f);
    EXPECT_EQ(pages.currentPage(), 1) << "a short one springs back";
    // The indicator's children are its dots in page order, so child 2 leads to page 2, counted
    // from 0.
    tapAt(pages.indicator()->children()[2]->worldBox().center());
    wait(0.5f);
    EXPECT_EQ(pages.currentPage(), 2) << "a dot";
    screenshot("pets_taps_fate_pages");
}

TEST_P(PetsTaps, TheFateShopNamesTheFullFateBag) {
    arriveAsVeteran(*this);
    openRosterByRoleButton(*this);
    tap(named("m_fatebtn"));
    wait(0.3f);
    tap(text("Main.FateExchange"));
    QNFateShop& shop = waitFor<QNFateShop>();
    wait(0.5f);
    const auto& player = playerData().snapshot();
    const int room = player.fatebagamount() - player.fatesinbag_size();
    // With no room at the start nothing could be bought, and the check that fragments were spent
    // would fail.
    ASSERT_GT(room, 0);
    const int fragments = player.huntdebris();
    // Goes round once more than there is room, so the last attempt meets a full bag: with 18 of 20
    // fates the room is 2, and the third attempt is refused.
    for (int bought = 0; bought <= room; ++bought) {
        tap(shop.grid()->rowAt(0));
        wait(0.3f);
        tap(text("Fate.Shop.Exchange"));
        // Each purchase is answered before the next begins, so the attempts reach the limit one at
        // a time.
        waitForReplies();
        wait(0.3f);
    }
    waitForText("Your fate bag is full.");
    screenshot("pets_taps_fate_bag_full");
    // The refused attempt added nothing: the bag ends exactly at its limit.
    EXPECT_EQ(playerData().snapshot().fatesinbag_size(), playerData().snapshot().fatebagamount());
    EXPECT_EQ(server().snapshot().huntdebris(), playerData().snapshot().huntdebris());
    EXPECT_LT(playerData().snapshot().huntdebris(), fragments);
}

}  // namespace
}  // namespace qan::test
