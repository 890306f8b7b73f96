// The roster's gear and fates: put on from the bag, taken from another pet, taken off, and the fate shop.

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNFateShop.h"
#include "Pets/QNFateShopCell.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCardSlots.h"
#include "Pets/QNPetListInfo.h"
#include "Team/QNPetsList.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/PetSteps.h"

namespace qan::test {
namespace {

using namespace protocol;
using Snapshot = MsgPlayerLoginResponse;

/// What each unit wears, and what the bags hold: the identify ids of the hero's, then each pet's, then the bags'.
std::vector<std::vector<int>> wardrobe(const Snapshot& player) {
    // Clamps each id to at least 0, so that an empty slot counts the same whether it carries 0 or
    // a negative id: ids 7, -1, 0 become 7, 0, 0.
    const auto ids = [](const auto& list) {
        std::vector<int> found;
        for (const auto& piece : list) found.push_back(std::max(piece.identifyid(), 0));
        return found;
    };
    std::vector<std::vector<int>> all{ids(player.equips()), ids(player.fatesonbody())};
    for (const PetData& pet : player.petdata()) {
        all.push_back(ids(pet.equips()));
        all.push_back(ids(pet.fatesonbody()));
    }
    // Bags are compared by content alone, so their ids are sorted; the worn lists above keep their
    // order, because there the position is the slot. The loop works on copies and leaves the
    // snapshot as it was.
    for (auto bag : {ids(player.bagitems()), ids(player.fatesinbag())}) {
        std::ranges::sort(bag);
        all.push_back(bag);
    }
    return all;
}

// Each test starts with a veteran's roster already open on the hero's card, so its first tap can
// go straight to a face button.
class PetsGear : public Journey {
protected:
    void SetUp() override {
        arriveAsVeteran(*this);
        openRosterByRoleButton(*this);
    }

    /// The slot of the big card, which shows the hero.
    static Target slot(int index) { return cardSlot(index); }

    /// Taps the entry's cell, turning the pages until it shows.
    template <class Entry>
    void tapEntry(QNGearChoice<Entry>& choice, int index) {
        // A row counts as shown only if the grid has it and some point of it can be seen; the null
        // check must come first.
        const auto shown = [&] {
            const Node* row = choice.grid()->rowAt(index);
            return row && shownPoint(*row);
        };
        // Pages turn one way only, and at most as many times as there are pages, so an entry that
        // never shows can't keep the loop running. The wait lets a page settle before the next
        // look.
        for (int turns = 0; turns < choice.grid()->pageCount() && !shown(); ++turns) {
            flick(choice.grid(), {-300, 0});
            wait(0.5f);
        }
        tap(choice.grid()->rowAt(index));
    }

    // Callers name Entry themselves, since it can't be deduced from a lambda passed as a
    // std::function. With no match the test is marked as failed but goes on, and the result equals
    // the number of entries.
    template <class Entry>
    static int firstOf(const QNGearChoice<Entry>& choice, const std::function<bool(const Entry&)>& wanted) {
        const auto& entries = choice.entries();
        const auto found = std::ranges::find_if(entries, wanted);
        EXPECT_NE(found, entries.end());
        return static_cast<int>(found - entries.begin());
    }

    /// Both sides agree on who wears what.
    void expectAgreement(const std::string& after) {
        // The comparison has to wait for the replies, or it could set a finished change on the
        // server against a client that hasn't heard of it yet.
        waitForReplies();
        EXPECT_EQ(wardrobe(playerData().snapshot()), wardrobe(server().snapshot())) << after;
    }

    static int heroPiece(int part) { return playerData().snapshot().equips(part).identifyid(); }
};
AT_EVERY_SIZE(PetsGear);

TEST_P(PetsGear, GearGoesOnFromTheBagAndFromAnotherPetAndComesOff) {
    tap(named("m_equipbtn"));
    wait(0.3f);

    tap(slot(0));
    auto& fromBag = waitFor<QNEquipList>();
    // The hero's own piece leads the list when a filled slot is tapped.
    EXPECT_EQ(fromBag.entries().front().ownerId, kOwnerHero);
    const int bagged = firstOf<QNEquipInfoData>(fromBag, [](const auto& entry) { return entry.ownerId == kOwnerBag; });
    // Keeps the id by value, because the list closes before the id is compared with what the hero
    // wears.
    const int bagId = fromBag.entries()[bagged].item.identifyid();
    tapEntry(fromBag, bagged);
    screenshot("pets_equip_choice");
    tap(text("Main.Equip"));
    waitUntilGone(ofClass<QNEquipList>());
    EXPECT_EQ(heroPiece(0), bagId);
    expectAgreement("put on from the bag");

    tap(slot(0));
    auto& fromPet = waitFor<QNEquipList>();
    const int worn = firstOf<QNEquipInfoData>(fromPet, [](const auto& entry) { return isPetId(entry.ownerId); });
    // A copy of the whole entry: its owner and item are still needed after the list is gone, down
    // to the end of the test.
    const QNEquipInfoData taken = fromPet.entries()[worn];
    tapEntry(fromPet, worn);
    EXPECT_EQ(fromPet.info()->usedString(), text("PetList.Equip.UsingNow", taken.ownerName));
    screenshot("pets_equip_taken");
    tap(text("Main.Equip"));
    waitUntilGone(ofClass<QNEquipList>());
    EXPECT_EQ(heroPiece(0), taken.item.identifyid());
    // The piece moves and is not swapped: the other pet's slot 0 is left empty instead of
    // receiving what the hero wore before.
    EXPECT_FALSE(isFilledSlot(playerData().getPetData(taken.ownerId)->equips(0)));
    expectAgreement("taken from another pet");

    tap(slot(0));
    waitFor<QNEquipList>();
    // No entry is tapped first, because the list opens on the piece that the slot holds, the one
    // taken from the pet above.
    tap(text("Item.UnEquip"));
    waitUntilGone(ofClass<QNEquipList>());
    EXPECT_FALSE(isFilledSlot(playerData().snapshot().equips(0)));
    EXPECT_GE(playerData().getItemIndex(taken.item.identifyid()), 0);
    expectAgreement("taken off");
}

TEST_P(PetsGear, AFateComesOffAndAnotherGoesOn) {
    tap(named("m_fatebtn"));
    wait(0.3f);

    tap(slot(0));
    auto& own = waitFor<QNFateList>();
    const QNFateInfoData first = own.entries().front();
    // Stops the test here if the entry isn't the hero's, since its slot number is used below to
    // index the hero's worn fates.
    ASSERT_EQ(first.ownerId, kOwnerHero);
    screenshot("pets_fate_choice");
    tap(text("Item.UnEquip"));
    waitUntilGone(ofClass<QNFateList>());
    EXPECT_FALSE(isFilledSlot(playerData().snapshot().fatesonbody(first.slot)));
    expectAgreement("a fate taken off");

    tap(slot(0));
    auto& choice = waitFor<QNFateList>();
    // The same card slot is empty now, so a fate from the bag is chosen, and it is expected in the
    // very slot that was cleared.
    const int bagged = firstOf<QNFateInfoData>(choice, [](const auto& entry) { return entry.ownerId == kOwnerBag; });
    const int fateId = choice.entries()[bagged].fate.identifyid();
    tapEntry(choice, bagged);
    tap(text("Main.Equip"));
    waitUntilGone(ofClass<QNFateList>());
    EXPECT_EQ(playerData().snapshot().fatesonbody(first.slot).identifyid(), fateId);
    expectAgreement("a fate put on");
}

TEST_P(PetsGear, TheFateShopSellsAFateForFragments) {
    tap(named("m_fatebtn"));
    wait(0.3f);
    tap(text("Main.FateExchange"));
    QNFateShop& shop = waitFor<QNFateShop>();
    wait(0.5f);
    screenshot("pets_fate_shop");

    // Both counts are copied before the purchase, to measure the change against them.
    const int fragments = playerData().snapshot().huntdebris();
    const int bagged = playerData().snapshot().fatesinbag_size();
    const int model = shop.offers().fates(0).modelid();
    // The first row of the grid is taken to be the first offer, whose model was read above.
    tap(shop.grid()->rowAt(0));
    wait(0.3f);
    screenshot("pets_fate_shop_detail");
    tap(text("Fate.Shop.Exchange"));
    waitForText(text("Equip.Sythetic.Obtain", staticData().selectFateData(model)->name(), 1));
    const Snapshot& mine = playerData().snapshot();
    EXPECT_EQ(mine.fatesinbag_size(), bagged + 1);
    // A bought fate joins the end of the bag, so the old size is its index: with 5 fates before,
    // the size becomes 6 and the new one is at 5.
    EXPECT_EQ(mine.fatesinbag(bagged).modelid(), model);
    EXPECT_EQ(mine.huntdebris(), fragments - staticData().selectFateData(model)->debrisneed());
    // Fragments are compared on their own, because the wardrobe covers only gear and fates.
    EXPECT_EQ(server().snapshot().huntdebris(), mine.huntdebris());
    expectAgreement("a fate bought");
    screenshot("pets_fate_bought");
}

}  // namespace
}  // namespace qan::test
