// Crafting gear from a drawing in the bag: the recipe with its materials and what the result improves, where a
// material drops down to the stage on the level screen, the craft and its effect, and the crafted piece on a pet.

#include <algorithm>

#include "Bag/QNBagScene.h"
#include "Bag/QNEquipItemDropCCB.h"
#include "Bag/QNEquipSyntheticCCB.h"
#include "Bag/QNEquipSyntheticCellCCB.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Level/QNLevelScene.h"
#include "LocalServer.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCard.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNDetail.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/BagSteps.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "support/MapSteps.h"
#include "support/PetSteps.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

// Model ids name a kind of item, not a single piece. The test with the made-up recipe also relies
// on the five ids from 21 to 25, the last of which is the moon shell.
constexpr int kOakLog = 21;
constexpr int kRangerHat = 200;
constexpr int kRangerHatPlan = 1100;
constexpr int kMoonShell = 25;  // Dropped only in the second level.
constexpr int kStarCrownPlan = 1200;
// The same index serves for the slot on the pet's card and for the pet's equips in the player
// data.
constexpr int kHatSlot = 0;

// Adds up all the entries of a kind, since one kind may lie in several stacks; 0 if there is none.
// It takes the snapshot as an argument so that the client's and the server's copies can be counted
// alike.
int countOf(const MsgPlayerLoginResponse& player, int modelId) {
    int count = 0;
    for (const ItemData& item : player.bagitems()) count += item.modelid() == modelId ? item.count() : 0;
    return count;
}

// The ids of the single pieces, which tell a newly crafted piece from others of the same kind that
// the player already had.
std::vector<int> idsOf(const MsgPlayerLoginResponse& player, int modelId) {
    std::vector<int> ids;
    for (const ItemData& item : player.bagitems()) {
        if (item.modelid() == modelId) ids.push_back(item.identifyid());
    }
    return ids;
}

class Crafting : public Journey {
protected:
    QNEquipSyntheticCCB& panel() { return *find<QNEquipSyntheticCCB>(); }

    /// From the bag, by the drawing's Use, and waits for the recipe.
    void openCrafting(int drawing) {
        // The bag must be open, and the drawing in it, because the cell is found from the
        // drawing's place in the bag at this moment.
        tapBagCell(*this, bagIndexOf(drawing));
        tap(text("Common.Use"));
        waitFor<QNEquipSyntheticCCB>();
        // The panel appears before the server has answered with the recipe. Until then its cells
        // have no materials to look for and its button says nothing about them.
        waitUntil([&] { return panel().combineInfo().has_value(); });
        wait(0.5f);
    }

    // Searches by the kind of material, so the tests don't depend on the recipe's order. An
    // unknown material is recorded as a failure, and the first cell is returned only so that the
    // reference is valid and the test can go on to its end.
    QNEquipSyntheticCellCCB& cellOf(int modelId) {
        for (int index = 0; index < QNEquipSyntheticCCB::kMostMaterials; ++index) {
            const auto& info = panel().cell(index)->info();
            // Cells beyond the recipe's materials have no info, so this is checked before it is
            // read.
            if (info && info->item().modelid() == modelId) return *panel().cell(index);
        }
        ADD_FAILURE() << "no material " << modelId;
        return *panel().cell(0);
    }
};
AT_EVERY_SIZE(Crafting);

TEST_F(Crafting, AMaterialDroppedOnAStageLeadsBackToItAndGoesIntoANewPieceThatAPetPutsOn) {
    server().changeConditions([](server::Conditions& conditions) { conditions.tutorial = false; });
    arriveAsVeteran(*this);
    setFoes(server(), Foes::Feeble);
    // The veteran already has some logs, so this and the other tests compare with the number at
    // the start instead of a fixed one.
    const int logs = countOf(playerData().snapshot(), kOakLog);
    replayStageFromTown(*this, "Clover Gate");  // Its first fight always drops a log.

    openBag(*this);
    ASSERT_EQ(countOf(playerData().snapshot(), kOakLog), logs + 1);
    openCrafting(kRangerHatPlan);
    // Every cell has an "m_count", so the search is narrowed to the log's cell. The text is what
    // the player has, then what the recipe needs.
    EXPECT_EQ(textOf(named("m_count").within(&cellOf(kOakLog))), fmt::format("{}/3", logs + 1));

    // The log's detail says where it drops, and the first stage leads to its page, with an arrow at its place.
    tap(&cellOf(kOakLog));
    tap(text("Equip.Sythetic.Search"));
    auto& drops = waitFor<QNEquipItemDropCCB>();
    wait(0.5f);
    EXPECT_EQ(drops.rowName(0)->text(), "Whispering Meadow Clover Gate");
    tap(drops.rowName(0));
    waitFor<QNLevelScene>();
    wait(1);
    EXPECT_TRUE(sees("Clover Gate"));
    EXPECT_TRUE(sees(text("Equip.Sythetic.DropTip")));
    screenshot("crafting_drop_stage");
    tap(named("closeLevels"));
    waitUntilGone(ofClass<QNLevelScene>());
    tap(named("onCloseClick").within(ofClass<QNEquipItemDropCCB>()));
    waitUntilGone(ofClass<QNEquipItemDropCCB>());
    // The log's detail has waited beneath the list, and a tap beside it closes it.
    ASSERT_TRUE(sees(ofClass<QNBagItemDetail>()));
    tapAt({5, 5});
    waitUntilGone(ofClass<QNBagItemDetail>());

    // Noted before the craft, because the player may already own such hats. Taking these ids from
    // the later list leaves only the new one.
    const std::vector<int> hatsBefore = idsOf(playerData().snapshot(), kRangerHat);
    tap(panel().button());
    waitForText(text("Equip.Sythetic.Sucess", "Ranger Hat"));
    tap(text("Common.Confirm"));
    waitFor<QNBagScene>();
    // One log was found in the fight and three went into the hat.
    EXPECT_EQ(countOf(playerData().snapshot(), kOakLog), logs + 1 - 3);
    std::vector<int> hats = idsOf(playerData().snapshot(), kRangerHat);
    std::erase_if(hats, [&](int id) { return std::ranges::count(hatsBefore, id) > 0; });
    ASSERT_EQ(hats.size(), 1u) << "one new hat";
    const int crafted = hats.front();
    screenshot("crafting_back_in_bag");

    // The roster's first pet puts the new hat on.
    tap(named("close"));
    waitForTown(*this);
    openRosterByRoleButton(*this);
    tap(named("m_equipbtn"));
    flingCarousel(*this, -300);
    wait(1);
    // The id is read from the card that the carousel brought to the front, so the test follows the
    // pet that really gets the hat, wherever the fling ended.
    const int petId = bigCardOf(*this).petId();
    ASSERT_GT(petId, 0);
    tap(cardSlot(kHatSlot));
    auto& choice = waitFor<QNEquipList>();
    const auto& entries = choice.entries();
    // Found by the id of the single piece, since another hat of the same kind would look just the
    // same in the list.
    const auto entry =
        std::ranges::find(entries, crafted, [](const QNEquipInfoData& data) { return data.item.identifyid(); });
    ASSERT_NE(entry, entries.end());
    const int index = static_cast<int>(entry - entries.begin());
    // The entry may lie on a later page, so the grid is turned until its row shows. The number of
    // pages bounds the loop, so a row that never shows fails at the tap instead of turning
    // forever.
    for (int turns = 0; turns < choice.grid()->pageCount() && !sees(choice.grid()->rowAt(index)); ++turns) {
        flick(choice.grid(), {-300, 0});
        wait(0.5f);
    }
    tap(choice.grid()->rowAt(index));
    tap(text("Main.Equip"));
    waitUntilGone(ofClass<QNEquipList>());
    waitForReplies();
    EXPECT_EQ(playerData().getPetData(petId)->equips(kHatSlot).identifyid(), crafted);
    ASSERT_TRUE(server().withPlayer([&](server::Player& player) {
        // The client's copy was checked above; this checks that the server holds the same. The pet
        // is looked up by its id, and its distance from the beginning is the index that petdata()
        // needs.
        EXPECT_EQ(player.snapshot()
                      .petdata(std::ranges::find(player.snapshot().petdata(), petId, &PetData::id) -
                               player.snapshot().petdata().begin())
                      .equips(kHatSlot)
                      .identifyid(),
                  crafted);
    }));
}

TEST_F(Crafting, ARecipeShowsSixMaterialsAtMostCountsThemInColourAndComparesOnlyWithThePlansPiece) {
    arriveAsVeteran(*this);
    // A recipe of seven materials without the hat that the plan improves, and with too few of the second.
    PBSyntheticInfoResponse recipe;
    recipe.mutable_resultitem()->set_modelid(kRangerHat);
    // The result has an attribute, so the empty list of comparisons below comes from the missing
    // older piece and not from a result with nothing to show.
    recipe.mutable_resultitem()->add_attrs()->set_id(10);
    recipe.set_flag(1);
    for (int n = 0; n < 7; ++n) {
        SyntheticInfo& material = *recipe.add_infos();
        // The seven materials get the ids 21, 22, 23, 24, 25, 21 and 22. The six cells show all
        // but the last, which is what the loop below expects with the same remainder.
        material.mutable_item()->set_modelid(kOakLog + n % 5);
        material.set_needcnt(2);
        material.set_currcnt(n == 1 ? 1 : 2);
    }
    // Must be set before the panel opens, as it replaces the answer to the request that opening
    // sends.
    server().answerNext({.key = kSyntheticInfo.reply, .payload = recipe.SerializeAsString()}, kSyntheticInfo);
    openBag(*this);
    openCrafting(kRangerHatPlan);

    for (int index = 0; index < QNEquipSyntheticCCB::kMostMaterials; ++index) {
        ASSERT_TRUE(panel().cell(index)->info()) << index;
        EXPECT_EQ(panel().cell(index)->info()->item().modelid(), kOakLog + index % 5);
    }
    const auto countColour = [&](int index) {
        return find<Label>(named("m_count").within(panel().cell(index)))->color();
    };
    EXPECT_EQ(countColour(0), Color(0, 255, 0)) << "as many as needed";
    EXPECT_EQ(countColour(1), Color(255, 0, 0)) << "fewer";
    EXPECT_TRUE(panel().attributeRows()->children().empty()) << "nothing to compare with";
    // The second material is one short, 1 of 2, so the craft is not offered.
    EXPECT_FALSE(panel().button()->isEnabled());
}

TEST_P(Crafting, ANewRoleSeesWhatItLacksAndCannotCraftYet) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 2, 3);  // where the bag opens
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.addItem(kRangerHatPlan); }));
    // The drawing is given on the server, and the bag can only be searched for it once the client
    // has heard of it. Until then the index is negative.
    waitUntil([] { return bagIndexOf(kRangerHatPlan) >= 0; });
    readOpenedFunctions(*this);
    openBag(*this);
    openCrafting(kRangerHatPlan);
    EXPECT_FALSE(panel().button()->isEnabled());
    EXPECT_EQ(textOf(named("m_count").within(&cellOf(kOakLog))), "0/3");
    EXPECT_TRUE(sees(text("Equip.Sythetic.VIPNeed", text("Equip.Sythetic.VIPTip"))));
    screenshot("crafting_new_role");
}

TEST_P(Crafting, ACraftSpendsTheMaterialsOnceAndShowsTheRecipeBeforeIt) {
    arriveAsVeteran(*this);
    const int logs = countOf(playerData().snapshot(), kOakLog);
    openBag(*this);
    openCrafting(kRangerHatPlan);
    EXPECT_TRUE(panel().button()->isEnabled());
    EXPECT_EQ(textOf(named("m_equipName")), "Ranger Hat");
    EXPECT_TRUE(sees(text("Equip.Sythetic.VIPNeed", text("Equip.Sythetic.VIPTip")))) << "a VIP3 is told of VIP4";
    screenshot("crafting");
    tap(&cellOf(kOakLog));
    waitForText(text("Equip.Sythetic.Search"));
    const auto* detail = find<QNDetail>();
    const auto* close = find<Node>(named("close"));
    ASSERT_TRUE(detail && close);
    EXPECT_FALSE(detail->worldBox().intersects(close->worldBox())) << "the material's detail leaves the way out free";
    EXPECT_LT(detail->worldBox().maxX(), windowSize().width - 20) << "it lies inside the frame, not on its border";
    screenshot("crafting_material");
    tap(text("Equip.Sythetic.Search"));
    waitFor<QNEquipItemDropCCB>();
    wait(0.5f);
    screenshot("crafting_drops");
    tap(named("onCloseClick").within(ofClass<QNEquipItemDropCCB>()));
    waitUntilGone(ofClass<QNEquipItemDropCCB>());
    tapAt({5, 5});
    waitUntilGone(ofClass<QNBagItemDetail>());

    // A second tap while the first craft is on its way, and another once it is done, craft nothing more.
    server().setHolding(true);
    // While the server holds its replies, the first craft is surely still on its way when the
    // second tap comes. Without holding, the reply could arrive between the two taps and the case
    // would go untested.
    tap(panel().button());
    tap(panel().button());
    server().setHolding(false);
    waitFor(named("rays"));
    wait(0.2f);
    screenshot("crafting_consumed");
    // The third tap comes during the effect, when the reply is in but the panel still stands. The
    // count of requests below covers all three taps.
    tap(panel().button());
    wait(0.5f);
    EXPECT_FALSE(sees(ofClass<QNBagItem>().within(ofClass<QNEquipSyntheticCellCCB>()))) << "the materials are gone";
    waitForText(text("Equip.Sythetic.Sucess", "Ranger Hat"));
    screenshot("crafting_done");
    EXPECT_EQ(server().requests(kSynthetic).size(), 1u);
    EXPECT_EQ(countOf(playerData().snapshot(), kOakLog), logs - 3);
    // Client and server must agree on the cost, so a craft counted twice on either side would
    // show.
    EXPECT_EQ(countOf(server().snapshot(), kOakLog), logs - 3);
}

// The craft takes no overlay, so the player may follow a material to its stage while the reply is on its way. The
// craft ends while the recipe is away, and finishes when the player comes back to it.
TEST_P(Crafting, ACraftAnsweredWhileThePlayerLooksWhereAMaterialDropsFinishesOnTheirReturn) {
    arriveAsVeteran(*this);
    const int logs = countOf(playerData().snapshot(), kOakLog);
    openBag(*this);
    openCrafting(kRangerHatPlan);
    // Kept as a reference before the player leaves: the panel goes off the stage but lives on
    // beneath the level screen, where a search among the shown nodes may not find it.
    QNEquipSyntheticCCB& crafting = panel();
    server().setHolding(true);
    tap(crafting.button());
    tap(&cellOf(kOakLog));
    tap(text("Equip.Sythetic.Search"));
    auto& drops = waitFor<QNEquipItemDropCCB>();
    wait(0.5f);
    tap(drops.rowName(0));
    waitFor<QNLevelScene>();
    EXPECT_FALSE(crafting.isOnStage());
    server().setHolding(false);
    waitForReplies();
    wait(1);
    // The reply has come, but the word of success must not appear over the level screen. It waits
    // until the recipe is back on the stage.
    EXPECT_FALSE(sees(text("Equip.Sythetic.Sucess", "Ranger Hat")));
    tap(named("closeLevels"));
    waitUntilGone(ofClass<QNLevelScene>());

    waitForText(text("Equip.Sythetic.Sucess", "Ranger Hat"), 5);
    EXPECT_EQ(countOf(playerData().snapshot(), kOakLog), logs - 3);
    EXPECT_EQ(server().requests(kSynthetic).size(), 1u);
    tap(text("Common.Confirm"));
    waitUntilGone(ofClass<QNEquipSyntheticCCB>());
    EXPECT_TRUE(sees(ofClass<QNBagScene>()));
}

TEST_F(Crafting, APlayerWhoFollowsADropSourceAndPlaysTheStageComesBackToTheRecipeWithTheFind) {
    server().changeConditions([](server::Conditions& conditions) { conditions.tutorial = false; });
    arriveAsVeteran(*this);
    setFoes(server(), Foes::Feeble);
    const int logs = countOf(playerData().snapshot(), kOakLog);
    openBag(*this);
    openCrafting(kRangerHatPlan);
    tap(&cellOf(kOakLog));
    tap(text("Equip.Sythetic.Search"));
    tap(waitFor<QNEquipItemDropCCB>().rowName(0));
    waitFor<QNLevelScene>();
    wait(1);

    openDetail(*this, "Clover Gate");
    setOut(*this);
    playInstance(*this);  // Its first fight always drops a log.
    tap("Continue");
    // A second screen to continue from may follow the first, so it is tapped only if it is there.
    if (sees("Continue")) tap("Continue");
    waitFor<QNLevelScene>();
    tap(named("closeLevels"));
    waitUntilGone(ofClass<QNLevelScene>());
    waitForReplies();
    EXPECT_TRUE(sees(ofClass<QNEquipSyntheticCCB>()));
    // The recipe was never closed, so its count must have followed the log found in the fight
    // without being opened again.
    EXPECT_EQ(textOf(named("m_count").within(&cellOf(kOakLog))), fmt::format("{}/3", logs + 1));
}

TEST_F(Crafting, AMaterialLeadsToALaterLevelAPieceToNowhereAndACraftWithoutItIsRefused) {
    arriveAsVeteran(*this);
    const int plans = countOf(playerData().snapshot(), kStarCrownPlan);
    openBag(*this);
    openCrafting(kStarCrownPlan);
    EXPECT_TRUE(panel().button()->isEnabled());

    // The shells drop in the second level, whose page the level screen turns to.
    tap(&cellOf(kMoonShell));
    tap(text("Equip.Sythetic.Search"));
    auto& drops = waitFor<QNEquipItemDropCCB>();
    wait(0.5f);
    screenshot("crafting_drops_over_detail");
    ASSERT_TRUE(drops.isRowShown(0));
    EXPECT_THAT(drops.rowName(0)->text(), testing::StartsWith("Frostwind Pass "));
    tap(drops.rowName(0));
    waitFor<QNLevelScene>();
    wait(1.5f);
    EXPECT_TRUE(sees("Frostwind Pass"));
    EXPECT_TRUE(sees(text("Equip.Sythetic.DropTip")));
    // The hint's bubble covers no stage's name, the next one's beside the arrow included.
    const Rect bubble = Target(text("Equip.Sythetic.DropTip")).shown().at(0)->parent()->worldBox();
    for (Node* name : named("m_plate").shown()) EXPECT_FALSE(name->worldBox().intersects(bubble));
    screenshot("crafting_drop_later_level");
    tap(named("closeLevels"));
    waitUntilGone(ofClass<QNLevelScene>());
    tap(named("onCloseClick").within(ofClass<QNEquipItemDropCCB>()));
    waitUntilGone(ofClass<QNEquipItemDropCCB>());
    // The shells' detail has waited beneath the list of where they drop.
    const std::vector<Node*> details = ofClass<QNBagItemDetail>().shown();
    // Exactly one detail may be open, and this also guards the access to the first below.
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(dynamic_cast<QNBagItemDetail&>(*details[0]).getItemData()->modelid(), kMoonShell);
    tapAt({5, 5});
    waitUntilGone(ofClass<QNBagItemDetail>());

    // The hat is itself a material of the crown. Being a crafted piece, it has no stage to lead
    // to, so the player gets a message instead of a list.
    tap(&cellOf(kRangerHat));
    tap(text("Equip.Sythetic.Search"));
    waitForText(text("Equip.Sythetic.CantFind"));
    EXPECT_FALSE(sees(ofClass<QNEquipItemDropCCB>()));
    tap(text("Common.Confirm"));
    // The hat's detail is still there beneath the word that nothing drops it.
    waitUntilGone(text("Equip.Sythetic.CantFind"));
    ASSERT_TRUE(sees(ofClass<QNBagItemDetail>()));
    tapAt({5, 5});
    waitUntilGone(ofClass<QNBagItemDetail>());

    // The server takes the shells away: their count follows, and the craft is refused in the server's words.
    ASSERT_TRUE(server().withPlayer([](server::Player& player) {
        // The shells are collected first and taken afterwards, because taking an item changes the
        // very list that the loop walks through.
        std::vector<std::pair<int, int>> shells;
        for (const ItemData& item : player.snapshot().bagitems()) {
            if (item.modelid() == kMoonShell) shells.emplace_back(item.identifyid(), item.count());
        }
        for (const auto& [id, count] : shells) EXPECT_TRUE(player.takeItem(id, count));
    }));
    waitUntil([&] { return textOf(named("m_count").within(&cellOf(kMoonShell))) == "0/2"; });
    // The button has stayed enabled since the recipe was opened, although the count now reads 0/2.
    // So the request does go out, and it is the server that refuses it.
    tap(panel().button());
    waitForText("Some of the materials are missing.");
    EXPECT_FALSE(sees(containing("is ready")));
    tap(text("Common.Confirm"));
    EXPECT_TRUE(panel().button()->isEnabled()) << "the player may try again";
    EXPECT_EQ(countOf(server().snapshot(), kStarCrownPlan), plans) << "nothing was spent";
}

}  // namespace
}  // namespace qan::test
