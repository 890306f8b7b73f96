/*
 * Plays the campaign against a test server and checks entries, fights, stars, chests and sweeps.
 * Road walks a stage's packaged map from its start, and enter() puts the events of the server's
 * reply into that order, so that a test meets them as a player could. meet() sends them one by one
 * and gives back the last answers, which hold the pass of a finished stage. enter() keeps its
 * reply in a member from which arrive() and leave() take the stage, so both must follow an enter()
 * and act on the stage entered last.
 */
#include <fmt/core.h>

#include <deque>
#include <ranges>

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFormation.pb.h"
#include "PBLevel.pb.h"
#include "PBNotify.pb.h"
#include "game/ReadFile.h"
#include "io/TileMapInfo.h"
#include "support/CampaignSetup.h"
#include "support/RulesFixture.h"
#include "support/SampleBattles.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSuperLevel = 101;
constexpr int kFoeMarker = 10;

/// A packaged map, read by the client's rules.
class Road {
public:
    // Stage 2 of level 1 reads scene1_2.tmx, while all stages of the super level share
    // sceneSuper.tmx.
    Road(int levelId, int stageId) {
        const std::string name = levelId == kSuperLevel ? "Super" : fmt::format("{}_{}", levelId, stageId);
        m_map = TileMapInfo::parse(readFile(packageDir() / fmt::format("map/scene{}.tmx", name)).value()).value();
    }

    /// The grids of the platforms that can be tapped, nearest first, as far as the road goes from the start.
    std::vector<int> walk() const {
        const TileObject& start = *std::ranges::find(places(), 1, [](auto& place) { return place.getInt("type"); });
        std::vector<int> grids;
        std::set<const TileObject*> seen;
        std::deque<std::pair<const TileObject*, const TileObject*>> next;  // A piece, and the one that led to it.
        for (const TileObject& piece : pieces()) {
            // The point tested lies a quarter of the start's height from its y, not at its centre:
            // with y 100 and height 80 it is 120.
            if (covers(piece, centre(start, "x", "width"), start.getInt("y") + start.getInt("height") / 4)) {
                next.emplace_back(&piece, nullptr);
            }
        }
        // The queue makes this a breadth-first walk, so platforms come out by the number of pieces
        // between them and the start, not by distance in pixels.
        for (; !next.empty(); next.pop_front()) {
            const auto [piece, from] = next.front();
            // The step back to the piece we came from is never queued, so a piece met twice was
            // reached by two ways. The comma lets one statement record the failure and still
            // return the grids found so far.
            if (!seen.insert(piece).second) return ADD_FAILURE() << "the road has a loop", grids;
            // Only a piece of at least 100 by 100 counts as a platform; one of 50 by 200 merely
            // links others and gives no grid.
            if (piece->getInt("width") >= 4 * kTile && piece->getInt("height") >= 4 * kTile) addGrid(*piece, grids);
            for (const TileObject& other : pieces()) {
                if (&other != piece && &other != from && touch(*piece, other)) next.emplace_back(&other, piece);
            }
        }
        // A piece that was never reached is cut off from the start, and events on it would be lost
        // without a word.
        EXPECT_EQ(seen.size(), pieces().size());
        return grids;
    }

    // Looks at places of every type and does not ask whether the road leads there, which is enough
    // for the seat of a talk.
    bool hasGrid(int grid) const {
        return std::ranges::any_of(places(), [&](const TileObject& place) { return place.getInt("id") == grid; });
    }

private:
    static constexpr int kTile = 25;

    // walk() compares the addresses of pieces across calls, so this must hand out the same vector
    // each time and never a copy.
    const std::vector<TileObject>& pieces() const { return m_map.objects("road"); }
    const std::vector<TileObject>& places() const { return m_map.objects("event"); }

    static int centre(const TileObject& object, const char* from, const char* size) {
        return object.getInt(from) + object.getInt(size) / 2;
    }

    // The edges count as inside: an object at x 100 with width 50 has its centre at 125 and covers
    // 100 to 150. Halves are rounded down, so an odd width loses its last pixel.
    static bool covers(const TileObject& object, int x, int y) {
        return std::abs(x - centre(object, "x", "width")) <= object.getInt("width") / 2 &&
               std::abs(y - centre(object, "y", "height")) <= object.getInt("height") / 2;
    }

    // Sharing an edge or a corner is enough: spans 0 to 100 and 100 to 150 meet, but a gap of one
    // pixel parts them.
    static bool touch(const TileObject& a, const TileObject& b) {
        const auto meet = [&](const char* from, const char* size) {
            return a.getInt(from) <= b.getInt(from) + b.getInt(size) &&
                   b.getInt(from) <= a.getInt(from) + a.getInt(size);
        };
        return meet("x", "width") && meet("y", "height");
    }

    // A place belongs to the platform whose centre it covers, and only places of type 2 are taken.
    // Their ids are what enter() matches with the grid numbers of the server.
    void addGrid(const TileObject& piece, std::vector<int>& grids) const {
        for (const TileObject& place : places()) {
            const bool isHere = covers(place, centre(piece, "x", "width"), centre(piece, "y", "height"));
            if (isHere && place.getInt("type") == 2) grids.push_back(place.getInt("id"));
        }
    }

    TileMapInfo m_map;
};

class Campaign : public RulesFixture {
protected:
    /// As a player on the formation screen does once it opens: each pet of the bench, the strongest first, takes an
    /// empty slot or relieves the weakest of the team, where the server allows it.
    void fieldTheStrongest() {
        const Snapshot before = hero();
        std::vector<PetData> bench;
        std::ranges::copy_if(before.petdata(), std::back_inserter(bench),
                             [](const PetData& pet) { return !pet.onbattle(); });
        std::ranges::sort(bench, std::ranges::greater{}, &PetData::fightpower);
        for (const PetData& pet : bench) {
            // Read anew for each pet, since the one placed before has changed the slots; the bench
            // itself stays as it was at the start.
            const Snapshot role = hero();
            const auto& slots = role.formations(0).petid();
            // An empty slot ranks below every pet and is filled first. A code that is no pet's id
            // ranks highest, so it is never relieved. For slots worth 300, -1 and 120 the second
            // is chosen.
            const auto power = [&](int code) {
                const auto found = std::ranges::find(role.petdata(), code, &PetData::id);
                return code == kEmptySlot ? -1 : found == role.petdata().end() ? INT_MAX : found->fightpower();
            };
            const auto weakest = std::ranges::min_element(slots, {}, power);
            // On equal power the pet already in the team stays.
            if (power(*weakest) >= pet.fightpower()) continue;
            MsgFormationRequest put;
            put.set_putid(pet.id());
            // The request counts slots from 1, the list from 0.
            put.set_putslot(static_cast<int>(weakest - slots.begin()) + 1);
            client->ask(kSetFormation, put);  // Food and a team short of leadership are refused.
        }
    }

    MsgLevelListResponse levels() { return client->ask(kLevelList).replyTo(kLevelList); }

    template <class Request>
    static Request about(int levelId, int stageId) {
        Request request;
        request.set_levelid(levelId);
        request.set_instid(stageId);
        return request;
    }

    // Gives the raw answers, so that a test can read the notice of a refusal; enter() is for
    // entries that should succeed.
    Answers tryToEnter(int levelId, int stageId) {
        return client->ask(kEnterInst, about<MsgEnterOrExitInstRequest>(levelId, stageId));
    }

    /// Enters, and gives the stage's events in an order in which they can be reached, the chest last.
    std::vector<GridData> enter(int levelId, int stageId) {
        entered = tryToEnter(levelId, stageId).replyTo(kEnterInst);
        std::vector<GridData> events;
        // Platforms without an event in the reply are skipped, as happens on a resumed visit. An
        // event that is not on the road is dropped, which the tests notice by comparing counts.
        for (const int number : Road(levelId, stageId).walk()) {
            const auto grid = std::ranges::find(entered.grids(), number, &GridData::number);
            if (grid != entered.grids().end()) events.push_back(*grid);
        }
        // The chest may lie nearer than the end of a side branch, yet it is refused while guarded.
        // The stable partition moves it last and keeps the road's order for the rest.
        std::ranges::stable_partition(events, std::not_fn(&GridData::end));
        return events;
    }

    Answers arrive(const GridData& grid) {
        auto request = about<MsgGridEventRequest>(entered.levelid(), entered.instid());
        request.set_eventid(static_cast<int>(grid.eventid()));
        return client->ask(kGridEvent, request);
    }

    // The grid is where the player stands on leaving, and the next entry gives it back as curgrid
    // if its event has been met.
    void leave(int grid) {
        auto request = about<MsgEnterOrExitInstRequest>(entered.levelid(), entered.instid());
        request.set_gridno(grid);
        client->askAs(0, kExitInst, request.SerializeAsString());
    }

    /// Meets the events in turn, each foe until it is beaten, and gives the answers to the last.
    Answers meet(const std::vector<GridData>& events) {
        constexpr int kPatience = 5;
        Answers answers;
        for (const GridData& event : events) {
            // An event without a fight has no battle in its reply, so the result reads 0 and it is
            // met once. A foe that wins five times is passed over, and the tests then see it in
            // the stars.
            for (int tries = 0; tries < kPatience; ++tries) {
                answers = arrive(event);
                if (replyIn(answers).battle().battleresult() == 0) break;
            }
        }
        return answers;
    }

    Answers sweep(int levelId, int stageId) {
        return client->ask(kLevelSwipe, about<MsgLevelSwipeRequest>(levelId, stageId));
    }

    // Chests are numbered from 1, so chest 1 is entry 0 of the level's prizedata.
    bool openChest(int levelId, int type) {
        MsgLevelAcceptPrizeRequest request;
        request.set_levelid(levelId);
        request.set_prizelvl(type);
        return client->ask(kLevelAcceptPrize, request).replyTo(kLevelAcceptPrize).result();
    }

    static MsgGridEventResponse replyIn(const Answers& answers) { return answers.replyTo(kGridEvent); }
    static std::string noticeIn(const Answers& answers) { return answers.get<MsgNotify>(kNotifyPush).msg(); }

    MsgEnterInstResponse entered;
};

TEST_F(Campaign, EveryEventOfEveryStageLiesOnItsMapsRoadAndGivesThingsThatExist) {
    play(kVeteranWorld);
    setFoes(*server, Foes::Feeble);
    // Each entry costs power, and this test enters every stage in one go.
    change([](Player& player) { player.add(Purse::Power, 500); });
    for (const auto& [levelId, level] : serverData().campaign().levels()) {
        for (const auto& [stageId, stage] : level.stages) {
            SCOPED_TRACE(stage.name);
            const std::vector<GridData> events = enter(levelId, stageId);
            EXPECT_EQ(events.size(), stage.events.size());
            // Three stars need every event met and no fight lost, so this also proves that the
            // whole road could be played.
            EXPECT_EQ(replyIn(meet(events)).instpass().star(), 3);
            for (const int item : stage.starItems) EXPECT_TRUE(serverData().item(item));
            for (const Event& event : stage.events | std::views::values) {
                EXPECT_TRUE(event.kind != Event::Kind::Talk || Road(levelId, stageId).hasGrid(event.seat));
                for (const auto& [prize, chance] : event.drops) {
                    EXPECT_TRUE(prize.kind == Prize::Kind::Item
                                    ? serverData().item(prize.dataId) != nullptr
                                    : serverData().petInfo(prize.dataId, prize.quality) != nullptr);
                }
            }
        }
    }
}

// The foes keep their usual strength here, so the role has to grow by its finds: the team is
// rearranged after each pass, before the next stage is entered.
TEST_F(Campaign, ANewRoleClearsBothLevelsInOneSittingWithWhatTheyGive) {
    play();
    std::set<int> stars;
    for (const int levelId : {1, 2}) {
        for (int stageId = 1; stageId <= 5; ++stageId) {
            const InstPassed passed = replyIn(meet(enter(levelId, stageId))).instpass();
            ASSERT_GE(passed.star(), 2) << levelId << "-" << stageId;
            stars.insert(passed.star());
            fieldTheStrongest();
        }
    }
    // The set must hold exactly 2 and 3, so at least one stage is passed with two stars and at
    // least one with three.
    EXPECT_THAT(stars, ElementsAre(2, 3));
    const Snapshot after = hero();
    EXPECT_EQ(std::ranges::count_if(after.petdata(), &PetData::onbattle), 4) << "the finds fill the team";
    EXPECT_GE(replyIn(meet(enter(kSuperLevel, 1))).instpass().star(), 2);
}

TEST_F(Campaign, ANewRoleFindsWhatTheFirstPlanTakesOnTheFirstStages) {
    constexpr int kRangerHatPlan = 1100;
    play();
    setFoes(*server, Foes::Feeble);
    change([](Player& player) { player.add(Purse::Power, 500); });
    // Looked up in the bag on every call, because each visit may change it; -1 means that the plan
    // has not dropped yet.
    const auto plan = [&] {
        const Snapshot role = hero();
        const auto found = std::ranges::find(role.bagitems(), kRangerHatPlan, &ItemData::modelid);
        return found == role.bagitems().end() ? -1 : found->identifyid();
    };
    const auto recipe = [&] {
        PBSyntheticInfoRequest ask;
        ask.set_drawingidentifyid(plan());
        return client->ask(kSyntheticInfo, ask).replyTo(kSyntheticInfo);
    };
    // The plan and the materials drop by chance, on every visit; the piece is a star's gift.
    for (int stageId = 1; stageId <= 4; ++stageId) meet(enter(1, stageId));
    // Goes round stages 1 to 4, so visit 5 plays stage 2. The plan is checked first, so that no
    // recipe is asked for with the id -1.
    for (int visit = 0; visit < 16 && (plan() < 0 || recipe().flag() != 0); ++visit) meet(enter(1, 1 + visit % 4));
    ASSERT_GT(plan(), 0);
    ASSERT_EQ(recipe().flag(), 0) << "the piece that the plan improves, and its materials, are there";
    PBSyntheticRequest craft;
    craft.set_drawingidentifyid(plan());
    EXPECT_EQ(client->ask(kSynthetic, craft).replyTo(kSynthetic).result(), 0);
}

TEST_F(Campaign, APassOpensWhatFollowsAfterItsReply) {
    play();
    MsgLevelListResponse list = levels();
    ASSERT_EQ(list.levels_size(), 1);
    EXPECT_EQ(list.elitelevels_size(), 0);
    // The number holds the level above the low 16 bits and the stage in them: 0x10001 is stage
    // 1-1, and 0x20001 is stage 2-1.
    EXPECT_EQ(list.currglobalid(), 0x10001);
    EXPECT_EQ(list.levels(0).insts(0).status(), INST_OPEN);
    EXPECT_EQ(list.levels(0).insts(1).status(), INST_LOCKED);
    EXPECT_THAT(noticeIn(tryToEnter(1, 2)), HasSubstr("first"));
    EXPECT_THAT(noticeIn(tryToEnter(kSuperLevel, 1)), HasSubstr("first"));
    EXPECT_THAT(tryToEnter(0, 0x10001).keys(), ElementsAre("85,6!"));

    passStagesThrough(*server, 1, 4);
    setFoes(*server, Foes::Feeble);
    const Answers pass = meet(enter(1, 5));
    std::vector<std::string> keys = pass.keys();
    // Only keys of group 85 are compared, in the order of arrival. The reply to the event, 85,8,
    // must come before the pushes that tell what it opened.
    std::erase_if(keys, [](const std::string& key) { return !key.starts_with("85,"); });
    // Stage 1-5 opens the super level, the water altar, the forge, the arena, the leaderboards and the boss raid.
    EXPECT_THAT(keys,
                ElementsAre("85,8", "85,17", "85,17", "85,18", "85,24", "85,24", "85,24", "85,24", "85,24", "85,24"));
    EXPECT_EQ(pass.get<LevelOpen>(kLevelOpenPush).leveldata().insts(0).status(), INST_OPEN);
    EXPECT_EQ(pass.get<LevelPrizeData>(kLevelPrizePush).entries(2).status(), LEVEL_PRIZE_READY);
    EXPECT_FALSE(replyIn(pass).instpass().goldprize().empty());

    // The progress must come from the save, not from the memory of the running server.
    restart();
    list = play().replyTo(kLevelList);
    EXPECT_EQ(list.lastglobalid(), 0x10005);
    EXPECT_EQ(list.currglobalid(), 0x20001);
    EXPECT_EQ(list.currelitegid(), instanceNumber(kSuperLevel, 1));
}

TEST_F(Campaign, AVisitIsPaidOnceAndResumedWhereItWasLeft) {
    play();
    const int power = hero().power();
    const std::vector<GridData> events = enter(1, 1);
    EXPECT_EQ(entered.curgrid(), -1);
    EXPECT_THAT(noticeIn(arrive(events.back())), HasSubstr("guards"));
    meet({events[0], events[1]});
    EXPECT_FALSE(replyIn(arrive(events[1])).result()) << "a foe is beaten only once";
    // The player leaves from the third event without having met it, so the visit resumes on the
    // second.
    leave(events[2].number());

    restart();
    play();
    EXPECT_EQ(levels().levels(0).insts(0).status(), INST_ENTERED);
    EXPECT_EQ(enter(1, 1).size(), events.size() - 2);
    EXPECT_EQ(entered.curgrid(), events[1].number()) << "not on an event that has yet to be met";
    leave(events[0].number());
    meet(enter(1, 1));
    EXPECT_EQ(entered.curgrid(), events[0].number());
    // Stage 1-1 has been entered three times, across a restart, but paid for once.
    EXPECT_EQ(hero().power(), power - levels().levels(0).insts(0).needpower());

    enter(1, 2);
    EXPECT_EQ(enter(1, 1).size(), events.size());
    EXPECT_EQ(levels().levels(0).insts(1).status(), INST_OPEN) << "entering another stage gives up the first";
    change([](Player& player) { player.add(Purse::Power, -1000); });
    EXPECT_THAT(noticeIn(tryToEnter(1, 2)), HasSubstr("power"));
    // The refused entry to 1-2 must not end the visit to 1-1 that is under way.
    EXPECT_EQ(levels().levels(0).insts(0).status(), INST_ENTERED);
}

TEST_F(Campaign, ADefeatGivesNothingAndAVictoryPushesItsDropsFirst) {
    play();
    const std::vector<GridData> events = enter(1, 1);
    const GridData& foe = *std::ranges::find(events, kFoeMarker, &GridData::droptype);
    setFoes(*server, Foes::Unbeatable);
    const Answers lost = arrive(foe);
    EXPECT_THAT(lost.keys(), ElementsAre("85,8"));
    EXPECT_NE(replyIn(lost).battle().battleresult(), 0);
    // The talk before the fight comes at the first meeting only; on the second try its id is -1.
    EXPECT_NE(replyIn(lost).talkbefore().id(), -1);

    setFoes(*server, Foes::Usual);
    const Answers won = arrive(foe);
    // Drops are pushed before the reply, unlike the news of opened stages, which follows it.
    EXPECT_EQ(won.keys().back(), "85,8");
    EXPECT_EQ(replyIn(won).talkbefore().id(), -1);
    const auto drops = won.get<PBSyncChange>(kSyncChangePush);
    EXPECT_TRUE(drops.showani());
    EXPECT_EQ(drops.datachange().itemadd_size(), 1);

    // The list still holds the beaten foe. Arriving there again adds no defeat, so the one loss
    // above is all that costs a star.
    const InstPassed passed = replyIn(meet(events)).instpass();
    EXPECT_EQ(passed.loose(), 1);
    EXPECT_EQ(passed.star(), 2);
}

TEST_F(Campaign, StarsOnlyRiseAndGiftsComeOnce) {
    play();
    setFoes(*server, Foes::Feeble);
    // Meets only the foes and the chest, which passes the stage with one star because other events
    // stay unfound.
    const auto hurry = [&] {
        std::vector<GridData> events = enter(1, 1);
        std::erase_if(events, [](const GridData& grid) { return grid.droptype() != kFoeMarker && !grid.end(); });
        return replyIn(meet(events)).instpass();
    };
    const InstPassed first = hurry();
    EXPECT_EQ(first.star(), 1);
    EXPECT_LT(first.eventfound(), first.eventcount());
    EXPECT_FALSE(first.headicons(1).light());
    EXPECT_EQ(replyIn(meet(enter(1, 1))).instpass().star(), 3);
    // A hasty pass after a perfect one still reports the best result.
    EXPECT_EQ(hurry().star(), 3);
    EXPECT_EQ(std::ranges::count(hero().petdata(), first.gotpets(0).id(), &PetData::dataid), 1);
    EXPECT_EQ(std::ranges::count(hero().bagitems(), first.headicons(2).item().modelid(), &ItemData::modelid), 1);
}

TEST_F(Campaign, AStarChestOpensOnceWhenItsStarsAreThere) {
    play();
    passStagesThrough(*server, 1, 3);
    const int money = hero().money();
    EXPECT_FALSE(openChest(1, 2));
    EXPECT_FALSE(openChest(1, 4));
    EXPECT_TRUE(openChest(1, 1));
    EXPECT_FALSE(openChest(1, 1));
    const LevelPrizeEntry copper = levels().levels(0).prizedata().entries(0);
    EXPECT_EQ(copper.status(), LEVEL_PRIZE_TAKEN);
    // The refused attempts must pay nothing, so the money grows by exactly one chest.
    EXPECT_EQ(hero().money(), money + copper.prizes(0).count());
}

TEST_F(Campaign, SweepsNeedThreeStarsAndComeBackEachDay) {
    play(kVeteranWorld);
    EXPECT_THAT(noticeIn(sweep(2, 1)), HasSubstr("three stars"));
    EXPECT_THAT(sweep(kSuperLevel, 1).keys(), ElementsAre("85,34!"));

    const Snapshot before = hero();
    const auto swept = sweep(1, 1).replyTo(kLevelSwipe);
    EXPECT_EQ(hero().money(), before.money() + swept.prize(0).count());
    EXPECT_EQ(hero().curexp(), before.curexp() + swept.prize(1).count());
    EXPECT_LT(hero().power(), before.power());
    // The count is read once, before the loop, and uses up the sweeps left after the first.
    for (int left = hero().instswipetime(); left > 0; --left) sweep(1, 1);
    EXPECT_THAT(noticeIn(sweep(1, 1)), HasSubstr("today"));
    wait(24h);
    // The snapshot was taken before the first sweep, so the full count must be back.
    EXPECT_EQ(hero().instswipetime(), before.instswipetime());
}

}  // namespace
}  // namespace qan::test
