/*
 * Dresses a role's hero and pets in gear and fates as a client would, and checks both what the
 * server pushes and what the role holds afterwards. Items are given straight to the player on the
 * server, then moved by requests. A change comes as a push of moves or amounts ahead of the reply,
 * while a refusal is a lone notice, "0,1". After a request the tests read the role again through
 * hero(), so that the push and the stored state must agree.
 */
#include <fmt/core.h>

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBNotify.pb.h"
#include "PBTrade.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kScoutCap = 100;    // Worn in slot 0, tier 1.
constexpr int kRangerHat = 200;   // Slot 0, tier 2.
constexpr int kLinenShirt = 101;  // Slot 1.
constexpr int kOakLog = 21;       // A material.
constexpr int kNewMoon = 505;     // A fate of quality 2.
constexpr int kFallenLeaf = 501;  // Quality 0, which the shop does not sell.

std::string noticeIn(const Answers& answers) {
    return answers.get<MsgNotify>(kNotifyPush).msg();
}

/// One piece's move, as "type owner slot" and the piece's id when it is put on.
std::vector<std::string> movesOf(const google::protobuf::RepeatedPtrField<EquipmentChange>& changes) {
    // Type 1 puts a piece on and type 0 takes one off. Piece 7 put on unit 12 in slot 0 reads "1
    // 12 0 #7", and taking it off reads "0 12 0".
    std::vector<std::string> moves;
    for (const EquipmentChange& change : changes) {
        moves.push_back(fmt::format("{} {} {}", change.type(), change.ownerid(), change.slot()) +
                        (change.type() == 1 ? fmt::format(" #{}", change.identifyid()) : ""));
    }
    return moves;
}

class GearTest : public RulesFixture {
protected:
    // The role must be in the world before its snapshot can be read. The starter team has at least
    // two pets, which the tests use as two different wearers.
    void SetUp() override {
        play();
        const Snapshot role = hero();
        firstPet = role.petdata(0).id();
        secondPet = role.petdata(1).id();
    }

    /// Gives the role an item or a fate, and gives its id.
    int give(int modelId, bool fate = false) {
        // The cast to void gives both branches of the conditional the same type, as addFate()
        // returns a value that is not needed here.
        change([&](Player& player) { fate ? void(player.addFate(modelId)) : player.addItem(modelId); });
        const Snapshot role = hero();
        // A new piece goes to the end of its bag, so the last entry is the one just given. This
        // needs a free cell.
        return fate ? role.fatesinbag().rbegin()->identifyid() : role.bagitems().rbegin()->identifyid();
    }

    // `owner` is a pet's id, or kHeroOwner for the hero.
    Answers equip(int owner, int identifyId) {
        MsgEquipRequestOrResponse request;
        request.set_targetid(owner);
        request.set_identifyid(identifyId);
        return client->ask(kEquipItem, request);
    }

    Answers unequip(int owner, int identifyId) {
        MsgUnEquipRequestOrResponse request;
        request.set_targetid(owner);
        request.set_identifyid(identifyId);
        return client->ask(kUnEquipItem, request);
    }

    // The request names no slot; the server picks one and tells it in the reply's pos().
    Answers putOnFate(int owner, int identifyId) {
        MsgEquipFateRequest request;
        request.set_ownerid(owner);
        request.set_fateid(identifyId);
        return client->ask(kEquipFate, request);
    }

    void levelUp(int petId, int level) {
        change([&](Player& player) {
            // At most 100 meals, so a pet that stops growing ends the loop and fails the check
            // below instead of hanging the test. The last meal may carry the pet past the level,
            // so callers can count only on at least that level.
            for (int meal = 0; meal < 100 && player.levelOf(petId) < level; ++meal)
                player.addPetExperience(petId, 1000);
        });
        const Snapshot role = hero();
        const auto pet = std::ranges::find(role.petdata(), petId, &PetData::id);
        ASSERT_GE(pet->level(), level);
    }

    int firstPet = 0;
    int secondPet = 0;
};

TEST_F(GearTest, APieceMovesFromTheBagToAUnitAndFromUnitToUnitAsTheClientMovesIt) {
    const int cap = give(kScoutCap);
    const int hat = give(kRangerHat);

    Answers answers = equip(firstPet, cap);
    EXPECT_THAT(answers.keys(), ElementsAre("86,1", "53,2")) << "the push comes before the reply";
    EXPECT_THAT(movesOf(answers.get<PBSyncChange>(kSyncChangePush).datachange().equipmentchange()),
                ElementsAre(fmt::format("1 {} 0 #{}", firstPet, cap)));

    // Worn by another: the old wearer takes it off into the bag first, as the client can only put on from the bag.
    answers = equip(secondPet, cap);
    EXPECT_THAT(movesOf(answers.get<PBSyncChange>(kSyncChangePush).datachange().equipmentchange()),
                ElementsAre(fmt::format("0 {} 0", firstPet), fmt::format("1 {} 0 #{}", secondPet, cap)));

    // A better piece in the same slot sends the old one back to the bag, and what it gives replaces what the old gave.
    answers = equip(secondPet, hat);
    // The push names the unit's whole bonus and not the difference: 24, where adding the cap's
    // would give 32 and the mere change would be 16.
    const SyncAttrChange bonus = answers.get<PBSyncChange>(kSyncChangePush).attrchange(0);
    EXPECT_EQ(bonus.id(), secondPet);
    ASSERT_EQ(bonus.attradditional_size(), 1);
    EXPECT_EQ(bonus.attradditional(0).id(), 10);
    EXPECT_EQ(bonus.attradditional(0).value(), 24) << "a Ranger Hat gives 24 magic defence, a Scout Cap 8";
    Snapshot role = hero();
    EXPECT_EQ(role.petdata(1).equips(0).identifyid(), hat);
    // An empty slot stays in the list and is marked with -1.
    EXPECT_EQ(role.petdata(0).equips(0).identifyid(), -1);
    EXPECT_EQ(role.bagitems_size(), 1);
    EXPECT_EQ(role.bagitems(0).identifyid(), cap);
    EXPECT_EQ(role.petdata(1).equips_size(), 8) << "slots stay, empty or not";

    answers = unequip(secondPet, hat);
    EXPECT_THAT(movesOf(answers.get<PBSyncChange>(kSyncChangePush).datachange().equipmentchange()),
                ElementsAre(fmt::format("0 {} 0", secondPet)));
    // Both the cap, sent back by the hat, and the hat itself are in the bag now.
    EXPECT_EQ(hero().bagitems_size(), 2);
}

TEST_F(GearTest, WhatCannotBeWornOrTakenOffIsRefusedAndChangesNothing) {
    const int cap = give(kScoutCap);
    const int log = give(kOakLog);
    // The cap is worn by the hero, which makes taking it from the first pet below a request to the
    // wrong unit.
    equip(kHeroOwner, cap);
    const std::string before = hero().SerializeAsString();

    // The requests are sent while this table is built, in the order written, so all five have been
    // answered before the first is checked.
    const struct {
        const char* what;
        Answers answers;
    } refusals[] = {
        {"a material", equip(firstPet, log)},
        {"a piece that the player lacks", equip(firstPet, 9999)},
        {"a unit that the player lacks", equip(4242, cap)},
        {"from the wrong unit", unequip(firstPet, cap)},
        {"nothing worn", unequip(firstPet, log)},
    };
    for (const auto& [what, answers] : refusals) EXPECT_THAT(answers.keys(), ElementsAre("0,1")) << what;
    // The whole role is compared in serialized form, so a change in any part of it would show.
    EXPECT_EQ(hero().SerializeAsString(), before);

    // The bag is opened to just as many cells as it has items, so no cell is free for the cap.
    // Taking it off must fail and leave it worn, or the piece would be lost.
    change([](Player& player) { player.role().mutable_snapshot()->set_bagopen(player.snapshot().bagitems_size()); });
    EXPECT_THAT(unequip(kHeroOwner, cap).keys(), ElementsAre("0,1")) << "the bag is full";
    EXPECT_EQ(hero().equips(0).identifyid(), cap);
}

TEST_F(GearTest, EquipAtOncePutsOnTheBestOfEachPartAndKeepsWhatIsBetter) {
    const int cap = give(kScoutCap);
    const int hat = give(kRangerHat);
    const int shirt = give(kLinenShirt);
    give(kOakLog);

    // Cap and hat compete for slot 0, and the hat of tier 2 wins. The shirt has slot 1 to itself,
    // and the log is no gear, so two moves are pushed.
    MsgAutoEquipRequeust request;
    request.set_targetid(firstPet);
    const Answers answers = client->ask(kAutoEquip, request);
    EXPECT_THAT(answers.keys(), ElementsAre("86,1", "53,25"));
    EXPECT_THAT(movesOf(answers.get<PBSyncChange>(kSyncChangePush).datachange().equipmentchange()),
                ElementsAre(fmt::format("1 {} 0 #{}", firstPet, hat), fmt::format("1 {} 1 #{}", firstPet, shirt)));

    // The hat is taken, so the cap that was passed over is now the best in the bag for the second
    // pet.
    request.set_targetid(secondPet);
    EXPECT_THAT(client->ask(kAutoEquip, request).keys(), ElementsAre("86,1", "53,25")) << cap << " goes on";
    request.set_targetid(firstPet);
    // With nothing to change there is no push, only the reply.
    EXPECT_THAT(client->ask(kAutoEquip, request).keys(), ElementsAre("53,25")) << "nothing better is left";
}

TEST_F(GearTest, TheServerChoosesAFreeOpenFateSlotAndTakesAFateOffItsWearerFirst) {
    const int moon = give(kNewMoon, true);
    const int leaf = give(kFallenLeaf, true);
    EXPECT_THAT(putOnFate(kHeroOwner, moon).keys(), ElementsAre("0,1")) << "below level 10 every slot is locked";

    // Experience comes in small steps because the hero must stop at exactly level 20, where two
    // slots are open. The limit of 100 ends the loop if the level does not rise.
    change([](Player& player) {
        for (int meal = 0; meal < 100 && player.levelOf(kHeroOwner) < 20; ++meal) player.addExperience(100);
    });
    ASSERT_EQ(hero().level(), 20);
    // Level 10 opens the pet's first slot, which the leaf needs further down.
    levelUp(firstPet, 10);
    EXPECT_TRUE(putOnFate(kHeroOwner, moon).replyTo(kEquipFate).result());
    EXPECT_EQ(putOnFate(kHeroOwner, leaf).replyTo(kEquipFate).pos(), 1);
    // This new moon is refused but stays in the bag, which counts at the end of the test.
    EXPECT_THAT(putOnFate(kHeroOwner, give(kNewMoon, true)).keys(), ElementsAre("0,1")) << "two slots at level 20";

    const Answers answers = putOnFate(firstPet, leaf);
    // The hero's owner id is pushed as -1: the leaf leaves his slot 1 first and then goes into the
    // pet's slot 0.
    EXPECT_THAT(movesOf(answers.get<PBSyncChange>(kSyncChangePush).datachange().fateequipchange()),
                ElementsAre("0 -1 1", fmt::format("1 {} 0 #{}", firstPet, leaf)));
    EXPECT_EQ(putOnFate(kHeroOwner, give(kNewMoon, true)).replyTo(kEquipFate).pos(), 1)
        << "the freed slot is taken again";

    MsgUnEquipFateRequest off;
    off.set_ownerid(firstPet);
    off.set_pos(0);
    EXPECT_TRUE(client->ask(kUnEquipFate, off).replyTo(kUnEquipFate).result());
    EXPECT_THAT(client->ask(kUnEquipFate, off).keys(), ElementsAre("0,1")) << "the slot is empty now";
    // The moon refused at level 20 and the leaf just taken off; the other two moons are on the
    // hero.
    EXPECT_EQ(hero().fatesinbag_size(), 2);
}

TEST_F(GearTest, TheFateShopSellsForFragmentsAndLeavesTheFilingToTheClient) {
    const MsgOpenFateShopResponse shop = client->ask(kOpenFateShop).replyTo(kOpenFateShop);
    ASSERT_FALSE(shop.fates().empty());
    EXPECT_EQ(shop.fates(0).modelid(), kNewMoon) << "the cheapest first, and none below quality 2";
    EXPECT_GT(shop.fates(0).levelupexp(), 0) << "an offer is a fate at level 1, with the way to the next";

    MsgBuyFateRequest request;
    request.set_modelid(kNewMoon);
    EXPECT_THAT(noticeIn(client->ask(kBuyFate, request)), HasSubstr("20 fragments"));
    // 25 fragments pay the price of 20 and leave 5.
    change([](Player& player) { player.add(Purse::HuntDebris, 25); });

    const Answers answers = client->ask(kBuyFate, request);
    const auto reply = answers.replyTo(kBuyFate);
    EXPECT_TRUE(reply.result());
    EXPECT_EQ(reply.fate().modelid(), kNewMoon);
    const SyncDataChange pushed = answers.get<PBSyncChange>(kSyncChangePush).datachange();
    // The new fate is in the reply and must not be pushed as well, as the client files it from the
    // reply. The push carries only the price.
    EXPECT_THAT(pushed.fateadd(), IsEmpty());
    ASSERT_EQ(pushed.datachange_size(), 1);
    EXPECT_EQ(pushed.datachange(0).id(), 18);
    // Amounts are pushed as changes, so this is -20 and not the 5 that remain.
    EXPECT_EQ(pushed.datachange(0).value(), -20);
    // The server has put the fate into its own bag too, under the same id that it told the client.
    EXPECT_EQ(hero().fatesinbag(0).identifyid(), reply.fate().identifyid());

    request.set_modelid(kFallenLeaf);
    // With 105 fragments the purse cannot be the reason for the refusal.
    change([](Player& player) { player.add(Purse::HuntDebris, 100); });
    EXPECT_THAT(noticeIn(client->ask(kBuyFate, request)), HasSubstr("not on offer"));

    // A full bag is named, and keeps the fragments.
    request.set_modelid(kNewMoon);
    change([](Player& player) {
        while (player.snapshot().fatesinbag_size() < player.snapshot().fatebagamount()) (void)player.addFate(kNewMoon);
    });
    // Still more than the price, so the full bag alone stands in the way.
    const int fragments = hero().huntdebris();
    EXPECT_THAT(noticeIn(client->ask(kBuyFate, request)), HasSubstr("fate bag is full"));
    EXPECT_EQ(hero().huntdebris(), fragments);
}

TEST_F(GearTest, PopulationIsBoughtWithDiamondsUntilThePurseIsEmpty) {
    const Answers bought = client->ask(kPopulationBuy, MsgPopulationBuyRequest());
    EXPECT_EQ(bought.replyTo(kPopulationBuy).populationbuy(), 5);
    std::vector<int> changed;
    // Kept in a variable because the loop runs over a part of it; a part of a temporary could be
    // gone before the first step.
    const PBSyncChange pushed = bought.get<PBSyncChange>(kSyncChangePush);
    for (const PBAttribute& pair : pushed.datachange().datachange()) {
        changed.push_back(pair.id());
    }
    EXPECT_THAT(changed, ElementsAre(15, 25));
    EXPECT_EQ(hero().population(), 35);

    // The starting purse pays for one purchase only, and the refused one must leave the population
    // as it was.
    const Answers refused = client->ask(kPopulationBuy, MsgPopulationBuyRequest());
    EXPECT_THAT(noticeIn(refused), HasSubstr("50 diamonds")) << "no diamonds left";
    EXPECT_EQ(hero().population(), 35);
}

// Stands apart from GearTest, whose SetUp would enter the default world first.
class VeteranGearTest : public RulesFixture {};

TEST_F(VeteranGearTest, OverTwentyPetsWearGearAndFates) {
    const Snapshot role = play(kVeteranWorld).replyTo(kPlayerLogin);
    int dressed = 0;
    for (const PetData& pet : role.petdata()) {
        EXPECT_EQ(pet.equips_size(), 8);
        EXPECT_EQ(pet.fatesonbody_size(), 8);
        // Counts filled slots by their id, since empty ones are sent as well. It takes gear and
        // fates alike, as both have identifyid().
        const auto worn = [](const auto& slots) {
            return std::ranges::count_if(slots, [](const auto& piece) { return piece.identifyid() > 0; });
        };
        // A pet counts only if it wears at least one piece of gear and at least one fate.
        if (worn(pet.equips()) > 0 && worn(pet.fatesonbody()) > 0) ++dressed;
    }
    EXPECT_GT(dressed, 20);
    // The hero has gear in all eight slots.
    EXPECT_EQ(std::ranges::count_if(role.equips(), [](const ItemData& item) { return item.identifyid() > 0; }), 8);
}

}  // namespace
}  // namespace qan::test
