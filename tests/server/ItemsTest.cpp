/*
 * Plays a role against the server and checks its bag, its crafting and its hunt for fates through
 * three views of one request: the reply, the pushes sent with it and the role afterwards. A test
 * readies the role with change(), which edits the Player directly, then sends requests through
 * client and reads the outcome with hero(). Amounts of coins and diamonds are compared with a
 * figure read just before the request, so change() has to come before that reading. A refused
 * request shows as the single answer key "0,1", except where a reply carries its own failure code.
 */
#include <algorithm>
#include <vector>

#include "Commands.h"
#include "FateTerms.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBGameSetting.pb.h"
#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;

// These are model ids, which tell the kind of a thing. Requests name one held thing by its
// identifyid instead, which give() looks up.
constexpr int kBerryTart = 1;  // Restores 20 stamina.
constexpr int kCoinPurse = 3;  // Holds 2,000 coins.
constexpr int kOakLog = 21;
constexpr int kSoftYarn = 22;
constexpr int kIronStone = 23;
constexpr int kScoutCap = 100;
constexpr int kRangerHat = 200;
constexpr int kRangerHatPlan = 1100;

class ItemsTest : public RulesFixture {
protected:
    void SetUp() override { play(); }

    // Returns the identifyid of the first bag entry with this model, which need not be a new one
    // if the role already held some. The item has to be in the bag after the change, since the
    // result of the search is dereferenced at once.
    int give(int itemId, int count = 1) {
        change([&](Player& player) { player.addItem(itemId, count); });
        // The iterator found below points into this snapshot, so the snapshot has to live until
        // the id is read.
        const Snapshot role = hero();
        return std::ranges::find(role.bagitems(), itemId, &ItemData::modelid)->identifyid();
    }

    // Adds up the counts of all entries of the model, so it holds however the items are split into
    // stacks, and gives 0 when there is none.
    int countOf(int itemId) {
        const Snapshot role = hero();
        int count = 0;
        for (const ItemData& item : role.bagitems()) count += item.modelid() == itemId ? item.count() : 0;
        return count;
    }
};

TEST_F(ItemsTest, AnItemIsUsedOneAtATimeAndAStackIsSoldWhole) {
    const int purse = give(kCoinPurse, 2);
    const int money = hero().money();
    MsgUseItemRequest use;
    use.set_identifyid(purse);
    EXPECT_TRUE(client->ask(kUseItem, use).replyTo(kUseItem).result());
    EXPECT_EQ(hero().money(), money + 2000);
    // The request carries no count: one of the two purses is opened, for 2,000 coins, and the
    // other stays.
    EXPECT_EQ(countOf(kCoinPurse), 1);

    use.set_identifyid(give(kOakLog));
    EXPECT_THAT(client->ask(kUseItem, use).keys(), ElementsAre("0,1")) << "a material is not used";

    MsgSellItemRequest sell;
    sell.set_identifyid(give(kBerryTart, 3));
    const Answers sold = client->ask(kSellItem, sell);
    // Only the first key is checked, so other answers may follow it.
    EXPECT_EQ(sold.keys().front(), "86,1") << "told by the push";
    EXPECT_EQ(countOf(kBerryTart), 0);
    // The sale names the stack and no count, and all three tarts go at 50 each: 2,000 from the
    // purse and 150 from the sale make 2,150 above the start.
    EXPECT_EQ(hero().money(), money + 2000 + 3 * 50);
}

TEST_F(ItemsTest, BagCellsCostMoreAsMoreAreBought) {
    const Snapshot before = hero();
    // The prices below count from the first bought cell, so the test stops here if the role starts
    // with another bag.
    ASSERT_EQ(before.bagopen(), 40);
    // The three cells bought below cost 170,000 together, so coins are not what limits them.
    change([](Player& player) { player.add(Purse::Money, 1'000'000); });
    const int money = hero().money();

    MsgExpandItemBagRequest request;
    request.set_num(2);
    const MsgExpandItemBagResponse reply = client->ask(kExpandItemBag, request).replyTo(kExpandItemBag);
    EXPECT_EQ(reply.bagsize(), 42);
    EXPECT_EQ(reply.curraddsize(), 2);
    EXPECT_EQ(reply.maxaddsize(), before.sellbagcnt() - 2);
    // Cells 0 and 1: (1 + 0) * 10,000 and (4 + 1) * 10,000.
    EXPECT_EQ(hero().money(), money - 60'000);
    // The price goes on from the cells already bought: this third cell alone costs 110,000, more
    // than the first two together.
    request.set_num(1);
    client->ask(kExpandItemBag, request);
    EXPECT_EQ(hero().money(), money - 60'000 - 110'000) << "cell 2: (9 + 2) * 10,000";
    request.set_num(500);
    EXPECT_THAT(client->ask(kExpandItemBag, request).keys(), ElementsAre("0,1"));
}

TEST_F(ItemsTest, ADrawingTurnsAPieceIntoTheBetterOneWithMaterialsThatTheFirstStagesDrop) {
    const int plan = give(kRangerHatPlan);
    PBSyntheticInfoRequest ask;
    ask.set_drawingidentifyid(plan);
    PBSyntheticInfoResponse recipe = client->ask(kSyntheticInfo, ask).replyTo(kSyntheticInfo);
    EXPECT_EQ(recipe.flag(), 1) << "nothing but the drawing yet";
    EXPECT_EQ(recipe.resultitem().modelid(), kRangerHat);
    ASSERT_EQ(recipe.infos_size(), 4);
    EXPECT_EQ(recipe.infos(0).item().modelid(), kScoutCap) << "the piece it improves comes first";
    EXPECT_EQ(recipe.infos(1).item().modelid(), kOakLog);
    EXPECT_EQ(recipe.infos(1).needcnt(), 3);
    EXPECT_EQ(recipe.infos(1).currcnt(), 0);
    ASSERT_FALSE(recipe.infos(1).dropglobalids().empty());
    // The shift binds before the or, so the id is 65536 + 1 = 65537: a 1 above the low sixteen
    // bits and a 1 within them.
    EXPECT_EQ(recipe.infos(1).dropglobalids(0), 1 << 16 | 1) << "Oak Logs drop on the very first stage";

    PBSyntheticRequest craft;
    craft.set_drawingidentifyid(plan);
    // Missing materials give a result of 1 in a normal reply, not the "0,1" refusal. The drawing
    // has to survive this attempt, because the same request is sent again below.
    EXPECT_EQ(client->ask(kSynthetic, craft).replyTo(kSynthetic).result(), 1);

    give(kScoutCap);
    // One log more than the three needed, so that the stack shrinks instead of vanishing. That
    // leaves the count of 1 below, and gives the push an entry in itemchange.
    give(kOakLog, 4);
    give(kSoftYarn, 2);
    give(kIronStone);
    recipe = client->ask(kSyntheticInfo, ask).replyTo(kSyntheticInfo);
    EXPECT_EQ(recipe.flag(), 0);
    const Answers made = client->ask(kSynthetic, craft);
    EXPECT_EQ(made.replyTo(kSynthetic).result(), 0);
    const PBSyncChange push = made.get<PBSyncChange>(kSyncChangePush);
    ASSERT_EQ(push.datachange().itemadd_size(), 1);
    EXPECT_EQ(push.datachange().itemadd(0).modelid(), kRangerHat);
    EXPECT_FALSE(push.datachange().itemchange().empty());
    EXPECT_EQ(countOf(kRangerHatPlan), 0);
    EXPECT_EQ(countOf(kScoutCap), 0);
    EXPECT_EQ(countOf(kOakLog), 1);
    EXPECT_EQ(countOf(kRangerHat), 1);
}

TEST_F(ItemsTest, AWornPieceIsCraftedWhereItIsWorn) {
    const int cap = give(kScoutCap);
    change([&](Player& player) { player.putOnEquipment(kHeroOwner, 0, cap); });
    give(kRangerHatPlan);
    give(kOakLog, 3);
    give(kSoftYarn, 2);
    give(kIronStone);

    PBSyntheticRequest craft;
    // The request names the worn piece, where the test before named the drawing. The drawing and
    // the materials still lie in the bag.
    craft.set_equipidentifyid(cap);
    const Answers made = client->ask(kSynthetic, craft);
    EXPECT_EQ(made.replyTo(kSynthetic).result(), 0);
    const UpdateEquipOnBodyPush replaced = made.get<UpdateEquipOnBodyPush>(kUpdateEquipPush);
    EXPECT_EQ(replaced.ownerid(), kHeroOwner);
    EXPECT_EQ(replaced.slot(), 0);
    EXPECT_EQ(replaced.equip().modelid(), kRangerHat);
    EXPECT_EQ(hero().equips(0).modelid(), kRangerHat);
    // The push and the saved role have to agree on the new piece's id. Whether that is still the
    // cap's id is not checked here.
    EXPECT_EQ(hero().equips(0).identifyid(), replaced.equip().identifyid());
}

// Starts each test with no fates in the bag and with coins to spend. The tests rely on the empty
// bag when they take fatesinbag(0) for the fate they added first, or expect a size of exactly 1.
class FateHuntTest : public RulesFixture {
protected:
    void SetUp() override {
        play(kVeteranWorld);
        change([](Player& player) {
            player.role().mutable_snapshot()->clear_fatesinbag();
            player.add(Purse::Money, 5'000'000);
        });
    }

    // Expects the hunt to be answered with its own reply. Where a refusal is expected, the test
    // asks the client directly and looks at the keys.
    MsgHuntFateResponse hunt() { return client->ask(kHuntFate, MsgHuntFateRequest()).replyTo(kHuntFate); }
    MsgHuntFateInitResponse table() {
        return client->ask(kHuntFateInit, MsgHuntFateInitRequest()).replyTo(kHuntFateInit);
    }
};

TEST_F(FateHuntTest, AHuntCostsTheLevelsCoinsFindsAFateForTheTableAndMovesTheLevel) {
    const GameSettingData settings = logRoleIn().get<GameSettingData>(kGameSettingPush);
    ASSERT_EQ(settings.fatelevelcostmoney_size(), 5);
    EXPECT_EQ(settings.fatelevelcostmoney(0), 8000);

    MsgHuntFateInitResponse state = table();
    EXPECT_EQ(state.level(), 0);
    EXPECT_EQ(state.gridamount(), 18);
    const int money = hero().money();
    const int fragments = hero().huntdebris();
    const MsgHuntFateResponse first = hunt();
    EXPECT_TRUE(first.result());
    EXPECT_GT(first.fate().identifyid(), 0);
    // The hunt may raise the level or leave it, so both outcomes pass, and the level is followed
    // from the replies from here on.
    EXPECT_TRUE(first.nextlevel() == 0 || first.nextlevel() == 1);
    EXPECT_EQ(hero().money(), money - 8000);
    EXPECT_EQ(hero().huntdebris(), fragments + 1);
    EXPECT_THAT(hero().fatesinbag(), IsEmpty()) << "it waits on the table";

    int level = first.nextlevel();
    // With the first hunt these 17 fill the 18 cells of the table, so the next hunt has to be
    // refused.
    for (int n = 0; n < 17; ++n) level = hunt().nextlevel();
    state = table();
    EXPECT_EQ(state.fates_size(), 18);
    EXPECT_EQ(state.level(), level) << "the table remembers the level";
    EXPECT_THAT(client->ask(kHuntFate, MsgHuntFateRequest()).keys(), ElementsAre("0,1")) << "the table is full";

    MsgGetFateRequest take;
    take.set_identifyid(first.fate().identifyid());
    const Answers taken = client->ask(kGetFate, take);
    EXPECT_EQ(taken.get<PBSyncChange>(kSyncChangePush).datachange().fateadd_size(), 1);
    EXPECT_EQ(hero().fatesinbag_size(), 1);
}

TEST_F(FateHuntTest, SellingAllSellsOnlyThePlainFatesOnTheTable) {
    // Two plain fates (501, 502) between a blue one (503) and a finer one (507).
    const std::vector<std::pair<int, int>> laid{{1, 503}, {2, 501}, {3, 507}, {4, 502}};
    // Hunting finds fates by chance, so the table is laid by hand, with known ids, models and
    // order.
    change([&](Player& player) {
        auto& found = *player.role().mutable_fate_hunt()->mutable_found();
        found.Clear();
        for (const auto& [id, model] : laid) {
            PBFateData& fate = *found.Add();
            fate.set_identifyid(id);
            fate.set_modelid(model);
            fate.set_level(2);
        }
    });
    const int money = hero().money();
    const MsgSellAllFateResponse sold = client->ask(kSellAllFate, MsgSellAllFateRequest()).replyTo(kSellAllFate);
    EXPECT_THAT(sold.identifyids(), ElementsAre(2, 4));
    // Both plain fates were laid at level 2, the second argument of the price.
    EXPECT_EQ(hero().money(), money + 2 * fateSellPrice(0, 2));
    const MsgHuntFateInitResponse after = table();
    std::vector<int> left;
    for (const PBFateData& fate : after.fates()) left.push_back(fate.identifyid());
    EXPECT_THAT(left, ElementsAre(1, 3)) << "what can be taken stays, in its order";

    // With nothing to sell the request is still answered, with an empty list, rather than refused.
    EXPECT_THAT(client->ask(kSellAllFate, MsgSellAllFateRequest()).replyTo(kSellAllFate).identifyids(), IsEmpty());
    EXPECT_EQ(hero().money(), money + 2 * fateSellPrice(0, 2)) << "nothing plain is left to sell";
}

TEST_F(FateHuntTest, TheAutomaticHuntAndTheTopLevelWantTheirVipLevels) {
    const MsgAutoHuntFateResponse refused = client->ask(kAutoHuntFate, MsgAutoHuntFateRequest()).replyTo(kAutoHuntFate);
    EXPECT_EQ(refused.code(), 0) << "a veteran is VIP 3";
    EXPECT_FALSE(refused.msg().empty());
    EXPECT_THAT(client->ask(kLockLevel4, MsgLockLevel4Request()).keys(), ElementsAre("0,1"));

    // Level 7 is enough for both requests. The test shows that 3 is too low and 7 suffices, not
    // where the limits lie between.
    change([](Player& player) { player.set(Standing::VipLevel, 7); });
    EXPECT_EQ(client->ask(kLockLevel4, MsgLockLevel4Request()).replyTo(kLockLevel4).level(), 4);
    const MsgAutoHuntFateResponse hunted = client->ask(kAutoHuntFate, MsgAutoHuntFateRequest()).replyTo(kAutoHuntFate);
    EXPECT_NE(hunted.code(), 0);
    EXPECT_EQ(hunted.fates_size(), 10);
    // Stops the test before level(9) is read from a shorter list. The tenth entry is the level
    // after the last hunt, which the table has to show.
    ASSERT_EQ(hunted.level_size(), 10);
    EXPECT_EQ(table().level(), hunted.level(9)) << "the automatic hunt keeps the level where it left it";
}

TEST_F(FateHuntTest, FatesDevourOneAnotherAndTheFinestDevoursAllBelowIt) {
    change([](Player& player) {
        for (int id : {501, 502, 503, 505, 507}) player.addFate(id);
    });
    const Snapshot role = hero();
    ASSERT_EQ(role.fatesinbag_size(), 5);
    // The bag keeps the order of adding, so the first entry is the 501 and the second the 502.
    const int leaf = role.fatesinbag(0).identifyid();
    const int candle = role.fatesinbag(1).identifyid();

    MsgDevourFateRequest devour;
    devour.set_srcfateid(leaf);
    devour.add_tgtfateids(candle);
    const Answers ate = client->ask(kDevourFate, devour);
    EXPECT_THAT(ate.keys(), ElementsAre("51,18")) << "applied by the client from the reply";
    const MsgDevourFateResponse grown = ate.replyTo(kDevourFate);
    EXPECT_TRUE(grown.result());
    EXPECT_EQ(grown.newfate().totalexp(), 60) << "its own 30 and the candle's 30";
    EXPECT_THAT(grown.tgtfateids(), ElementsAre(candle));
    // Replaces the only target with the devourer's own id. After this refusal four fates are left:
    // the grown 501, 503, 505 and 507.
    devour.set_tgtfateids(0, leaf);
    EXPECT_THAT(client->ask(kDevourFate, devour).keys(), ElementsAre("0,1")) << "not itself";

    const Answers all = client->ask(kDevourAllFate, MsgDevourAllFateRequest());
    const PBSyncChange push = all.get<PBSyncChange>(kSyncChangePush);
    const MsgDevourAllFateResponse survivor = all.replyTo(kDevourAllFate);
    EXPECT_EQ(survivor.newfate().modelid(), 507);
    // The push lists the survivor as removed and adds it again in its grown form: 3 + 1 = 4
    // removals against one addition.
    EXPECT_EQ(push.datachange().fateremove_size(), 4) << "the three below it, and the survivor itself";
    ASSERT_EQ(push.datachange().fateadd_size(), 1);
    EXPECT_EQ(push.datachange().fateadd(0).identifyid(), survivor.newfate().identifyid());
    EXPECT_EQ(survivor.newfate().currexp(), 60 + 60 + 90) << "the grown leaf, the clover and the moon";
    // The total counts the survivor's own 120 as well, 330 in all, while currexp above holds only
    // the 210 it has devoured.
    EXPECT_EQ(survivor.newfate().totalexp(), 120 + 210);
    EXPECT_EQ(hero().fatesinbag_size(), 1);
}

TEST_F(FateHuntTest, TheFateBagGrowsAndSellsFromTheReply) {
    change([](Player& player) { player.addFate(505); });
    MsgSellFateRequest sell;
    sell.set_identifyid(hero().fatesinbag(0).identifyid());
    const int money = hero().money();
    EXPECT_EQ(client->ask(kSellFate, sell).replyTo(kSellFate).identifyid(), sell.identifyid());
    EXPECT_THAT(hero().fatesinbag(), IsEmpty());
    EXPECT_EQ(hero().money(), money + 1500);

    // A veteran's bag has 16 of its 20 cells open, and the 17th costs what its place in the bag does.
    const int diamonds = hero().diamond();
    MsgExpandFateBagRequest grow;
    grow.set_num(1);
    const MsgExpandFateBagResponse grown = client->ask(kExpandFateBag, grow).replyTo(kExpandFateBag);
    EXPECT_EQ(grown.bagsize(), 17);
    EXPECT_EQ(grown.maxaddsize(), 3);
    EXPECT_EQ(hero().diamond(), diamonds - 10);
    // The cell was paid for in diamonds, so the coins stay where the sale left them.
    EXPECT_EQ(hero().money(), money + 1500);

    // With 17 cells open, four more would make 21. The request is refused whole: the three that
    // would still fit are not opened either.
    grow.set_num(4);
    EXPECT_THAT(client->ask(kExpandFateBag, grow).keys(), ElementsAre("0,1")) << "past the 20th cell";
    EXPECT_EQ(hero().fatebagamount(), 17);
}

}  // namespace
}  // namespace qan::test
