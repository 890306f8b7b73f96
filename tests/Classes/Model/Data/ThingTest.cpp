/*
 * Checks how server prizes turn into things and how a mixed list of things is parted into summed
 * amounts and separate objects. Both tests hand plain values to free functions and share no state,
 * so they can run in any order. Equality is judged on whole things, including id and count.
 */
#include "Data/Thing.h"

#include <gmock/gmock.h>

#include "Data/QNPrizeType.h"
#include "PBPrize.pb.h"

namespace qan {
namespace {

using testing::ElementsAre;
using testing::Pair;

protocol::PBPrizeData prize(int type, int count, int dataId = 0) {
    protocol::PBPrizeData prize;
    prize.set_type(type);
    prize.set_count(count);
    prize.set_dataid(dataId);
    return prize;
}

TEST(Things, APrizeListGivesItsThingsAndLeavesOutTypesThatAreNone) {
    MessageList<protocol::PBPrizeData> prizes;
    for (const auto& [type, count] :
         {std::pair<int, int>{kPrizeMoney, 30}, {6, 1}, {kPrizeGiftDiamond, 4}, {kPrizeExp, 9}}) {
        *prizes.Add() = prize(type, count);
    }
    *prizes.Add() = prize(kPrizePet, 1, 9);
    // Five prizes give four things: type 6 has none and leaves no gap. The pet keeps its data id,
    // 9.
    EXPECT_THAT(thingsOf(prizes),
                ElementsAre(Thing::ofAmount(ThingKind::Coins, 30), Thing::ofAmount(ThingKind::Diamonds, 4),
                            Thing::ofAmount(ThingKind::Experience, 9), Thing::ofPetModel(9, 0)));
}

TEST(Things, SplittingAddsUpEachAmountOnceAndKeepsTheObjectsInTheirOrder) {
    const Thing things[] = {
        Thing::ofAmount(ThingKind::Coins, 30),
        Thing::ofPetModel(9, 2),
        Thing::ofAmount(ThingKind::Diamonds, 4),
        {},
        Thing::ofAmount(ThingKind::Coins, 20),
        Thing{.kind = ThingKind::Item, .id = 7, .count = 3},
        Thing::ofAmount(ThingKind::Coins, 2'147'483'000),
    };
    // The three coin entries add up to 30 + 20 + 2,147,483,000 = 2,147,483,050, just inside a
    // 32-bit int. The empty thing lands in neither list.
    const SplitThings split = splitThings(things);
    EXPECT_THAT(split.amounts, ElementsAre(Pair(ThingKind::Coins, 2'147'483'050), Pair(ThingKind::Diamonds, 4)));
    EXPECT_THAT(split.objects, ElementsAre(things[1], things[5]));
    EXPECT_EQ(split.amountOf(ThingKind::Diamonds), 4);
    EXPECT_EQ(split.amountOf(ThingKind::Experience), 0);
    EXPECT_TRUE(splitThings({}).amounts.empty());
}

}  // namespace
}  // namespace qan
