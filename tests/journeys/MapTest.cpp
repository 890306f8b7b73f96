/*
 * Plays stages on the map against a test server: walks, talks, battles, coins, secrets, chests and
 * the result board. A stage is entered either by taps from the town or directly with openInstance,
 * and its places are addressed by grid number. The server is prepared before the step that needs
 * it, by setting how strong foes are or by refusing, holding or replacing its next answer. What
 * follows is checked on the running map's world, on the result's labels and in the stars that
 * dataManager keeps.
 */
#include <fmt/format.h>

#include <optional>

#include "Battle/QNBattleScene.h"
#include "Battle/QNBattleSwipTransit.h"
#include "Battle/QNBossTransit.h"
#include "Battle/QNPvPFailBoard.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Level/QNInstDetail.h"
#include "Level/QNLevelScene.h"
#include "Level/QNSuperLevelScene.h"
#include "Localize/Text.h"
#include "Map/DropMarker.h"
#include "Map/FeaturePictures.h"
#include "Map/MapHero.h"
#include "Map/MapScreens.h"
#include "Map/MapUnits.h"
#include "Map/MapWorld.h"
#include "Map/QNGuideImage.h"
#include "Map/QNMapLayer.h"
#include "Map/QNMapResult.h"
#include "Map/VQXTMXLayer.h"
#include "Map/VQXTMXTiledMap.h"
#include "PBPlayer.pb.h"
#include "UI/Dialogs.h"
#include "UI/Hud/QNSimpleRoleInfo.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNPrizeNode.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Screens.h"
#include "Widgets/VQXButton.h"
#include "core/Clock.h"
#include "game/Conditions.h"
#include "io/Files.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/CampaignSetup.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "support/MapSteps.h"
#include "support/Paths.h"
#include "support/SampleBattles.h"

namespace qan::test {
namespace {

using namespace protocol;

/// The places of the first stage: a road to the east, with the coins north of the lesson.
enum FirstStage { kTalk = 1, kFirstFoe, kLesson, kCoins, kSecondFoe, kChest };

// Ways into a stage and readings of its world. The readings go through the running map, so they
// may be used only while a map screen is up; in the town runningMap() is null.
class MapJourney : public Journey {
protected:
    void logIn() {
        // Changed before the launch, so that the login already finds the tutorial switched off.
        server().changeConditions([](server::Conditions& conditions) { conditions.tutorial = false; });
        launchBlankScreen();
        logInDirectly(*this);
    }
    void enterFirstStage() {
        logIn();
        openInstance(*this, {1, 1});
    }
    /// From the town's airship through the level page and the stage's detail, all by taps.
    void enterFirstStageFromTown() {
        arriveAsNewRole(*this);
        enterStageFromTown(*this, "Clover Gate");
    }
    // The foe's platform falls into place only after the talk at kTalk, so the hero has to go
    // there first.
    void reachFirstFoe() {
        enterFirstStage();
        walkToGrid(*this, kTalk);
    }
    // Replaces the server's own answer to the next grid event alone, so it has to be called before
    // the walk that causes the event.
    void answerEventWith(const MsgGridEventResponse& reply) {
        server().answerNext({.key = kGridEvent.reply, .payload = reply.SerializeAsString()}, kGridEvent);
    }
    void look(const std::string& name) {
        screenshot(name);
        // Besides the picture, holds the frame to at most 30 draw calls; the name tells which view
        // went over.
        EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, 30) << name;
    }

    static MapWorld& world() { return runningMap()->world(); }
    static std::optional<int> heroGrid() {
        // Goes by the centre of the piece the hero stands on, not by where a walk is bound.
        return world().places().convertTilePosToEventID(world().pieceUnderHero()->rect.center());
    }
    static int hiddenTiles() {
        int count = 0;
        for (const VQXTMXLayer* layer : world().tileMap().layers()) {
            // Only a tile with an opacity of exactly 0 counts. One that is fading in is no longer
            // hidden, so counts are best compared on a settled map.
            for (const Node* tile : layer->children()) count += tile->opacity() == 0;
        }
        return count;
    }
    static int starsOf(QNLevelKind kind, QNInstNumber inst) {
        return dataManager().levels().getInstData(kind, inst)->star();
    }
};

// Found by the monkey with seed 9: the way home fades out, and turns to the town half way through. A talk whose event
// is answered in the frame before that must not be told over the town, where nothing would ever end it.
TEST_F(MapJourney, ATalkThatIsAnsweredAsThePlayerGoesHomeStaysBehind) {
    // The frames between the tap home and the last one before the turn to the town.
    constexpr int kFramesToTheTurn = 19;
    arriveAsNewRole(*this);
    openInstance(*this, {1, 1});
    settleMap(*this);
    tap(named("menuToggle"));
    wait(1);
    // Looked up beforehand, so that the tap home can follow the tap on the map at once, by
    // position.
    const Vec2 home = placeOf(named("menu_backhome"));

    // While the server holds its answers, the hero's arrival sends the event but gets no reply,
    // which leaves the moment of the answer to this journey.
    server().setHolding(true);
    tapGrid(*this, kTalk);
    tapAt(home);
    int frames = 0;
    // Steps until the hero's arrival has sent the event, counting the frames used up.
    for (; server().requests(kGridEvent).empty(); ++frames) {
        ASSERT_LT(frames, kFramesToTheTurn) << "the hero is slower than the way home";
        step();
    }
    // Waits out what is left: if the event went off after 12 frames, 7 more follow. The check in
    // the loop keeps the count at 19 or less, so the difference cannot be negative.
    step(kFramesToTheTurn - frames);
    server().setHolding(false);
    waitUntil([] { return runningScreen()->sceneIndex() == QNSceneIndex::Town; });
    waitForReplies();
    // A talk that came through late would have opened by now.
    wait(1);
    EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr) << testing::PrintToString(shownTexts());
}

// A name of its own, so that the journeys repeated at every size stay apart from those of
// MapJourney.
class MapLooks : public MapJourney {};
AT_EVERY_SIZE(MapLooks);

TEST_P(MapLooks, TheFirstStageFromItsStartToItsStars) {
    enterFirstStageFromTown();
    // Taken before the talk, as the pieces that fall after it are no longer hidden.
    const int hiddenAtStart = hiddenTiles();
    tapGrid(*this, kFirstFoe);
    EXPECT_FALSE(world().hero().isWalking()) << "that platform has not fallen yet";
    tapGrid(*this, kTalk);
    // Short enough to catch the hero in the middle of his walk.
    wait(0.15f);
    look("map_walk");
    // Each currency's icon lies on its own pill, and the pills stand apart.
    const auto drawnBox = [this](const char* field) {
        const Node& node = *find<Node>(named(field));
        // Joins the world boxes of the field's direct children, starting from the first, so the
        // field needs at least one child.
        Rect box = node.children().front()->worldBox();
        for (const Node* part : node.children()) {
            const Rect each = part->worldBox();
            const float minX = std::min(box.minX(), each.minX());
            const float minY = std::min(box.minY(), each.minY());
            // Rect takes a corner and a size, so the far edges are turned into width and height. A
            // box from 0 to 10 joined with one from 5 to 30 starts at 0 and is 30 wide. The old
            // box is still read here, which is why the new corner is worked out first.
            box = {minX, minY, std::max(box.maxX(), each.maxX()) - minX, std::max(box.maxY(), each.maxY()) - minY};
        }
        return box;
    };
    const Rect coins = drawnBox("m_coinNode");
    const Rect diamonds = drawnBox("m_diamondNode");
    EXPECT_GE(diamonds.minX() - coins.maxX(), 14) << "the coin and diamond pills touch";
    // The first child is the pill itself, so nothing in the field may begin more than 6 away from
    // the pill's left edge.
    EXPECT_NEAR(coins.minX(), find<Node>(named("m_coinNode"))->children().front()->worldBox().minX(), 6)
        << "the coin's icon hangs off its pill";
    waitForText("There you are!");
    wait(0.3f);
    look("map_falling");
    wait(0.35f);
    look("map_landing");
    settleMap(*this);
    EXPECT_EQ(hiddenAtStart - hiddenTiles(), 4) << "a bridge, and a platform with two things on it";

    // A foe can be tapped on its head, which is above its platform.
    tapAt(*world().getGridPosition(kFirstFoe) - Vec2(0, 5));
    waitForText("Off my moss!");
    wait(0.4f);
    look("map_foe");
    // The foe speaks while the hero is still on the place before it; he stands on the foe's own
    // place only once the battle is won.
    EXPECT_EQ(heroGrid(), kTalk);
    watchUntil(*this, [&] { return sees(ofClass<QNBattleScene>()); });
    settleMap(*this);
    EXPECT_EQ(heroGrid(), kFirstFoe);
    EXPECT_TRUE(sees(ofClass<QNPrizeNode>())) << "the drops";
    // The drops' lines rise and fade below the figures at the top.
    const Rect figures[] = {find<Node>(ofClass<QNSimpleRoleInfo>())->worldBox(),
                            find<Node>(ofClass<QNCoinInfoBoard>())->worldBox()};
    // Looks every tenth of a second for at most five seconds, and stops sooner when the last line
    // has gone.
    for (int frame = 0; frame < 50 && sees(ofClass<QNPrizeNode>()); ++frame) {
        for (const Node* line : ofClass<QNPrizeNode>().shown()) {
            for (const Rect& figure : figures) EXPECT_TRUE(line->worldBox().intersection(figure).isEmpty()) << frame;
        }
        wait(0.1f);
    }

    walkToGrid(*this, kLesson);
    wait(0.6f);
    look("map_fork");
    const auto money = playerData().snapshot().money();
    walkToGrid(*this, kCoins);
    waitForText("+150");
    EXPECT_EQ(playerData().snapshot().money(), money + 150);
    waitUntilGone(ofClass<DropMarker>());

    walkToGrid(*this, kSecondFoe);
    wait(0.5f);
    look("map_chest");
    tapGrid(*this, kChest);
    wait(1.8f);
    look("map_chest_open");
    waitFor<QNMapResult>();
    wait(1.5f);
    look("map_result");
    EXPECT_EQ(textOf(named("m_mapLabel")), "6/6");
    EXPECT_EQ(textOf(named("m_failLabel")), "0");
    // The foes keep their usual strength here, so the third star is not certain. Two are required,
    // and the pictures are then compared with the number actually held.
    const int stars = starsOf(QNLevelKind::Normal, {1, 1});
    EXPECT_GE(stars, 2);
    EXPECT_EQ(sees(named("star3")), stars == 3);
    EXPECT_TRUE(sees(named("star2")));
    EXPECT_EQ(sees(named("m_nextStar")), stars < 3) << "what the next star needs";

    tap(ofClass<QNThingSlot>().nth(0));
    waitFor<QNPetDetail>();
    tap("Continue");
    if (sees("Continue")) tap("Continue");
    waitFor<QNLevelScene>();
}

TEST_P(MapLooks, ASuperStageKeepsItsStarsToItself) {
    arriveAsVeteran(*this);
    setFoes(server(), Foes::Feeble);
    // Makes a normal stage the last one entered, so that a super result credited to it would show
    // in its stars. It has to keep its 1 while the super stage gets 3.
    dataManager().levels().setLastEnterInst(QNLevelKind::Normal, {2, 4});
    openInstance(*this, {101, 1}, QNLevelKind::Super);
    // Place numbers belong to their stage, so the ones of FirstStage do not apply here.
    constexpr int kFoe = 1, kFork = 2, kSecret = 4, kBoss = 5;
    walkToGrid(*this, kFoe);
    walkToGrid(*this, kFork);
    wait(0.5f);
    look("map_super");
    tapGrid(*this, kSecret);
    waitForText("A secret!");
    wait(0.3f);
    look("map_secret");
    walkToGrid(*this, kFork);
    tapGrid(*this, kBoss);
    waitFor<QNBossTransit>();
    watchBattle(*this);
    // Takes the stage from wherever the hero is now to its result.
    playInstance(*this);
    wait(1.5f);
    look("map_result_super");
    EXPECT_EQ(starsOf(QNLevelKind::Super, {101, 1}), 3);
    EXPECT_EQ(starsOf(QNLevelKind::Normal, {2, 4}), 1);
    EXPECT_FALSE(sees(named("m_nextStar"))) << "no star is dark";

    tap(ofClass<QNThingSlot>().nth(0));
    waitFor<QNBagItemDetail>();
    tap("Continue");
    if (sees("Continue")) tap("Continue");
    waitFor<QNSuperLevelScene>();
}

TEST_F(MapJourney, EveryNormalStageCanBeWalkedToItsEndAndLeavesNoTileHidden) {
    logIn();
    setFoes(server(), Foes::Feeble);
    for (const int level : {1, 2}) {
        for (const int stage : {1, 2, 3, 4, 5}) {
            const std::string name = fmt::format("map_{}_{}", level, stage);
            SCOPED_TRACE(name);
            openInstance(*this, {level, stage});
            // Some stages greet the player with a picture, which is recorded before playInstance
            // goes on past it.
            if (sees(ofClass<QNGuideImage>())) look(name + "_picture");
            playInstance(*this);
            EXPECT_EQ(hiddenTiles(), 0);
            EXPECT_EQ(starsOf(QNLevelKind::Normal, {level, stage}), 3);
            // The result lies over the map and has to go before the finished stage can be
            // pictured.
            runningScreen()->removePopLayer();
            look(name);
        }
    }
}

class MapByTaps : public MapJourney {};
AT_EVERY_SIZE(MapByTaps);

TEST_P(MapByTaps, AfterADefeatTheFoeCanBeFoughtAgain) {
    enterFirstStageFromTown();
    walkToGrid(*this, kTalk);
    // Changed only now, between the talk and the fight, so this one battle is lost; the foes are
    // made feeble again before the second try.
    setFoes(server(), Foes::Unbeatable);
    walkToGrid(*this, kFirstFoe);
    waitFor<QNPvPFailBoard>();
    wait(0.5f);
    look("map_defeat");
    tap(named("m_confirm"));
    waitUntilGone(ofClass<QNPvPFailBoard>());
    // A defeat puts the hero back on the place he attacked from.
    EXPECT_EQ(heroGrid(), kTalk);
    EXPECT_TRUE(playerData().getPlayObtainSound());

    setFoes(server(), Foes::Feeble);
    playInstance(*this);
    // The defeat stays counted in the result although the stage was won afterwards.
    EXPECT_EQ(textOf(named("m_failLabel")), "1");
}

TEST_F(MapJourney, ABattleFindsThePicturesOfTheLastOneDecodingAsItsTransitBegins) {
    constexpr char kBackdrop[] = "map/battle1.jpg";
    const TextureCache& pictures = TextureCache::sharedInstance();
    reachFirstFoe();
    setFoes(server(), Foes::Unbeatable);
    walkToGrid(*this, kFirstFoe);
    tap(named("m_confirm").within(ofClass<QNPvPFailBoard>()));
    waitUntilGone(ofClass<QNPvPFailBoard>());
    wait(2);
    // Without this the check below would prove nothing, as the picture could simply be left over
    // from the first battle.
    ASSERT_FALSE(pictures.isLoaded(kBackdrop)) << "nothing shows it between the battles";

    // Whether it was there on the transit's first frame, before the battle's screen was built.
    std::optional<bool> readyInTransit;
    // Takes over the work of a frame, so it has to step the director itself. The look comes after
    // the step, and the first frame that shows the transit without the battle's screen settles the
    // value.
    setFrameWork([&] {
        Director::sharedInstance().step(kFrame);
        if (!readyInTransit && sees(ofClass<QNBattleSwipTransit>()) && !sees(ofClass<QNBattleScene>())) {
            readyInTransit = pictures.isLoaded(kBackdrop);
        }
    });
    walkToGrid(*this, kFirstFoe);
    // The frame work refers to locals of this journey, so it is taken off before they go out of
    // scope.
    setFrameWork(nullptr);
    EXPECT_EQ(readyInTransit, true);
    EXPECT_TRUE(sees(ofClass<QNPvPFailBoard>()));
}

// A new player won Clover Gate in three rounds unbeaten, but passed the coins by, and found the third star dark.
TEST_P(MapByTaps, AStageWonQuicklyButNotExploredSaysThatItsStarsComeInOrder) {
    enterFirstStageFromTown();
    setFoes(server(), Foes::Feeble);
    // Leaves out kCoins; with the chest that makes five of the six places, hence 5/6 below.
    for (const int grid : {kTalk, kFirstFoe, kLesson, kSecondFoe}) walkToGrid(*this, grid);
    tapGrid(*this, kChest);
    waitFor<QNMapResult>();
    wait(1.5f);
    look("map_result_in_order");
    EXPECT_EQ(textOf(named("m_mapLabel")), "5/6");
    EXPECT_EQ(textOf(named("m_failLabel")), "0");
    EXPECT_LE(std::stoi(textOf(named("m_turnLabel"))), 4) << "the third star's own rule is kept";
    // The second star asks for full exploration. Without it the third stays dark too, even though
    // its limit on rounds was met.
    EXPECT_FALSE(sees(named("star2")));
    EXPECT_EQ(textOf(named("m_nextStar")), "Each star needs the one before it. Next: Explore everything");

    // Coming back for the coins alone brings the second and third stars together.
    runningScreen()->removePopLayer();
    openInstance(*this, {1, 1});
    playInstance(*this);
    EXPECT_EQ(starsOf(QNLevelKind::Normal, {1, 1}), 3);
    EXPECT_FALSE(sees(named("m_nextStar")));
}

// On Tangle Trail a new player found the northern foe under the top bar, its bubble over the diamonds, and after the
// "?" island nothing that showed the way on.
TEST_P(MapByTaps, TangleTrailKeepsItsNorthernFoeClearOfTheTopBarAndShowsTheWayOnAfterItsSecret) {
    // These hide the names of FirstStage: the first foe is place 1 on this stage, where it is
    // place 2 on the other.
    constexpr int kFirstFoe = 1, kTracks = 2, kNorthFoe = 3, kSecret = 4, kOnward = 5;
    arriveAsNewRole(*this);
    // The second stage can be entered only once the first is passed.
    passStagesThrough(server(), 1, 1);
    enterStageFromTown(*this, "Tangle Trail");
    setFoes(server(), Foes::Feeble);
    for (const int grid : {kFirstFoe, kTracks}) walkToGrid(*this, grid);
    // A tap and not walkToGrid, which would go on through the battle, while the foe and its bubble
    // have to be measured as it speaks.
    tapGrid(*this, kNorthFoe);
    waitForText("Finders keepers!");
    wait(0.4f);
    look("map_north_foe");
    // Heights grow upwards, so the bar's lower edge is the smaller minY of the two pills, and what
    // stands below must have its maxY under it.
    const float barBottom = std::min(find<Node>(named("m_coinNode"))->worldBox().minY(),
                                     find<Node>(named("m_diamondNode"))->worldBox().minY());
    const Rect bubble = find<Node>(containing("Finders keepers!"))->parent()->worldBox();
    EXPECT_LT(bubble.maxY(), barBottom) << "the bubble reaches into the top bar";
    EXPECT_LT(world().getGridNPC(kNorthFoe)->worldBox().maxY(), barBottom) << "the foe stands under the top bar";

    walkToGrid(*this, kSecret);
    settleMap(*this);
    wait(0.5f);
    look("map_after_secret");
    // Both lookups are dereferenced, so place 5 must exist and have a road tile at its centre.
    const QNRoadTile& onward = *world().roads().getRoadTile(world().places().getGridRect(kOnward)->rect.center());
    EXPECT_TRUE(onward.isRevealed) << "the road from the secret leads on";
    // The tile's centre is turned from the map's points into world coordinates before it is
    // compared with the window, so the map's scrolling is taken into account.
    EXPECT_TRUE(Rect({}, windowSize()).contains(world().tileMap().toWorld(centerInPoints(onward.rect))))
        << "and where it leads is in sight";
    playInstance(*this);
    EXPECT_EQ(textOf(named("m_mapLabel")), "9/9");
}

TEST_P(MapByTaps, AStageThatWasLeftGoesOnWhereTheHeroStood) {
    enterFirstStageFromTown();
    // Walks back from the lesson to the first foe, so the place he leaves from is not the last one
    // he discovered. Coming back to kFirstFoe then shows that his position was kept and not just
    // his progress.
    for (const int grid : {kTalk, kFirstFoe, kLesson, kFirstFoe}) walkToGrid(*this, grid);
    const int hidden = hiddenTiles();
    tap(named("menuToggle"));
    wait(0.5f);
    look("map_menu");
    tap(named("menu_backhome"));
    waitForTown(*this);
    EXPECT_EQ(runningMap(), nullptr);
    wait(2);

    enterStageFromTown(*this, "Clover Gate");
    EXPECT_EQ(heroGrid(), kFirstFoe);
    EXPECT_EQ(hiddenTiles(), hidden);
    // The lesson was visited before leaving, so its marker must not return, while the coins were
    // passed by and still have theirs.
    EXPECT_EQ(count(ofClass<DropMarker>()), 1) << "the coins, but not the lesson";
    playInstance(*this);
    EXPECT_EQ(textOf(named("m_mapLabel")), "6/6");
}

TEST_F(MapByTaps, AMapThatCannotBeLoadedKeepsThePlayerOnTheLevelScreen) {
    constexpr char kMap[] = "map/scene1_1.tmx";
    // The update brings a map file that breaks off within its first tag. It has to be on offer
    // before the role arrives.
    server().offerUpdate(2, {{kMap, "<map"}});
    arriveAsNewRole(*this, Tutorial::Skipped, Way::ByTheRoad);
    boardTheAirship(*this);
    openDetail(*this, "Clover Gate");
    tap(text("Level.Enter"));
    waitForText("could not be loaded");
    wait(0.5f);
    look("map_cannot_load");
    tap(text("Common.Confirm"));
    waitUntilGone(containing("could not be loaded"));
    wait(1);
    EXPECT_TRUE(sees(ofClass<QNLevelScene>()));
    EXPECT_EQ(runningMap(), nullptr);
    expectError("scene1_1.tmx");

    // Once the downloaded file is whole again, the same stage opens from where the player stands.
    const auto packaged = Files::sharedInstance().read((packageDir() / kMap).string());
    // The packaged copy is written over the broken one among the downloaded resources, the place
    // the map is read from first.
    ASSERT_TRUE(packaged && Files::sharedInstance().replace(resourcesDir() / kMap, *packaged));
    // The detail may or may not have survived the failed entry, so it is opened only if it is not
    // there.
    if (!sees(ofClass<QNInstDetail>())) openDetail(*this, "Clover Gate");
    setOut(*this);
    playInstance(*this);
    EXPECT_EQ(textOf(named("m_mapLabel")), "6/6");
}

TEST_F(MapJourney, ABattleThatIsNotGrantedLeavesTheMapUsable) {
    reachFirstFoe();
    // Sends the hero at the foe once and checks that the map is free again however the server
    // answered. An ASSERT in here ends the lambda alone, and the journey goes on.
    const auto attack = [&] {
        tapGrid(*this, kFirstFoe);
        ASSERT_TRUE(world().hero().isWalking());
        waitUntil([] { return !world().hero().isWalking(); });
        waitForReplies();
        EXPECT_FALSE(runningMap()->isBusy());
        EXPECT_TRUE(playerData().getPlayObtainSound());
    };
    server().refuseNext(kGridEvent);
    attack();
    server().refuseNextWithNotice("Not now.", kGridEvent);
    attack();
    waitForText("Not now.");
    tap(text("Common.Confirm"));
    // Both refusals, the silent one and the one with a notice, must leave the foe standing to be
    // attacked again.
    EXPECT_NE(world().getGridNPC(kFirstFoe), nullptr);

    // Of a false answer nothing else is read, and the foe goes.
    MsgGridEventResponse refusal;
    // The result is left unset and so reads as false. The talk is there to be ignored: if it were
    // told, a pop-up would be open after the attack.
    refusal.mutable_talkbefore()->set_id(1);
    refusal.mutable_talkbefore()->add_actions()->set_action(TALKER_SPEAK);
    answerEventWith(refusal);
    attack();
    step(5);
    EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr);
    EXPECT_EQ(world().getGridNPC(kFirstFoe), nullptr);
    // With the foe gone its place is an ordinary one, which the hero can enter without a battle.
    walkToGrid(*this, kFirstFoe);
    EXPECT_EQ(heroGrid(), kFirstFoe);
}

TEST_F(MapJourney, ABattleWithoutDropsDoesNotShowThoseOfTheLast) {
    reachFirstFoe();
    for (const int grid : {kFirstFoe, kLesson}) walkToGrid(*this, grid);
    // Lets the lines of the first battle's drops run out, so that one seen at the end could not be
    // theirs.
    wait(8);
    MsgGridEventResponse reply;
    reply.set_result(true);
    // Tries seeds from 0 upwards until a sample battle is won; lost ones leave the reply without a
    // battle and the loop running. The reply carries no drops, which is the case under test.
    for (int seed = 0; !reply.has_battle(); ++seed) {
        if (const auto battle = sampleBattle(seed); battle.isWon()) *reply.mutable_battle() = battle.script;
    }
    answerEventWith(reply);
    walkToGrid(*this, kSecondFoe);
    EXPECT_EQ(heroGrid(), kSecondFoe);
    EXPECT_FALSE(sees(ofClass<QNPrizeNode>()));
}

TEST_F(MapJourney, AStoryCopesWithTheCompanionAStrangerAndAMissingTalker) {
    enterFirstStage();
    // The companion is listed as a talker and seated at place 101, that is 100 + kTalk. Talker 9
    // acts in the story without being listed.
    constexpr int kCompanion = -3, kUnlisted = 9, kSeat = 100 + kTalk;
    MsgGridEventResponse reply;
    reply.set_result(true);
    TalkStory& story = *reply.mutable_talkbefore();
    story.set_id(1);
    story.add_talkers()->set_id(kCompanion);
    story.mutable_talkers(0)->set_gridno(kSeat);
    // Appends one action to the story; they are played in the order added. Entering and leaving
    // need no sentence, so it may be left out.
    const auto add = [&](int talker, TalkerActionType type, const std::string& sentence = {}) {
        TalkerAction& action = *story.add_actions();
        action.set_talkerid(talker);
        action.set_action(type);
        action.set_direction(TALK_DIRECTION_RIGHT);
        action.set_sentence(sentence);
    };
    add(kCompanion, TALKER_ENTER);
    add(kCompanion, TALKER_SPEAK, "Hello.");
    add(kUnlisted, TALKER_SPEAK, "Who am I?");
    add(kUnlisted, TALKER_LEAVE);
    answerEventWith(reply);

    tapGrid(*this, kTalk);
    waitForText("Hello.");
    EXPECT_TRUE(sees("Robin"));
    // The companion's entrance must have put a figure on the seat the story gave it, facing right
    // as the action says.
    ASSERT_NE(world().getGridNPC(kSeat), nullptr);
    EXPECT_FALSE(world().getGridNPC(kSeat)->isLeft());
    watchUntil(*this, [&] { return sees("Who am I?"); });
    EXPECT_FALSE(sees("Hello."));
    // The stranger's words are still shown, and the story then breaks off with a notice. The walk
    // afterwards proves that the map was released.
    watchUntil(*this, [&] { return sees(containing("lost a page")); });
    tap(text("Common.Confirm"));
    walkToGrid(*this, kFirstFoe);
    EXPECT_EQ(heroGrid(), kFirstFoe);
}

TEST_F(MapJourney, AMapThatCannotBeLoadedIsToldAndOpensNothing) {
    logIn();
    // Hands the screen an entry made here, without asking the server. The failure has to show both
    // as a null screen and as a dialog, which is closed so that the next call starts clean.
    const auto open = [&](int levelId) {
        MsgEnterInstResponse entry;
        entry.set_levelid(levelId);
        entry.set_instid(1);
        EXPECT_EQ(openScreen<QNScreenId::Map>(QNMapEntry{entry}), nullptr);
        waitForText("could not be loaded");
        tap(text("Common.Confirm"));
        waitUntilGone(containing("could not be loaded"));
    };
    open(77);
    std::filesystem::create_directories(resourcesDir() / "map");
    // Level 1 with stage 1 reads map/scene1_1.tmx. The first text is well formed but has no layers
    // or tiles, the second does not even parse, and both must end in the same dialog.
    for (const char* file : {R"(<map width="9" height="9" tilewidth="25" tileheight="25"/>)", "<map"}) {
        ASSERT_TRUE(Files::sharedInstance().replace(resourcesDir() / "map/scene1_1.tmx", file));
        open(1);
    }
    expectError("scene1_1.tmx");
}

TEST_F(MapJourney, AFeaturePictureIsDueThreeTimesADay) {
    launchBare();
    EXPECT_FALSE(takeFeaturePicture(1, 3));
    // The three showings are counted for the picture and not for the level: levels 1, 2 and 4 use
    // them up together, so the next call with 4 gets nothing, while the one with 5 is still due.
    for (const int level : {1, 2, 4}) EXPECT_EQ(takeFeaturePicture(level, 4), "images/guide/guide_starup.jpg");
    EXPECT_FALSE(takeFeaturePicture(1, 4));
    EXPECT_TRUE(takeFeaturePicture(2, 5));
    // A full day, 86400 seconds, makes the same picture due again.
    Clock::sharedInstance().advance(24 * 3600);
    EXPECT_TRUE(takeFeaturePicture(1, 4));
}

TEST_F(MapJourney, APictureThatClosesByItselfLeavesThePopUpAboveIt) {
    launchBlankScreen();
    auto* picture = create<QNGuideImage>("images/guide/guide_starup.jpg");
    picture->m_autoClose = true;
    showPopup(picture, PopIn::No);
    // Opened after the picture and so lying above it; closing whatever is on top would take this
    // dialog away instead.
    showDialog("Still here");
    // After 8 seconds the picture is still there and after 9 it has gone. The clock is moved by
    // hand, and the two frames that follow let the picture notice the new time.
    Clock::sharedInstance().advance(8);
    step(2);
    EXPECT_TRUE(sees(ofClass<QNGuideImage>()));
    Clock::sharedInstance().advance(1);
    step(2);
    EXPECT_FALSE(sees(ofClass<QNGuideImage>()));
    EXPECT_TRUE(sees("Still here"));
}

TEST_F(MapJourney, ADemonWaitsForTheBattleAndIsExplainedOnlyTwice) {
    reachFirstFoe();
    PBBadgePush demon;
    demon.set_funcid(100);
    demon.set_param("1");
    demon.set_badge("7");
    tapGrid(*this, kFirstFoe);
    watchUntil(*this, [&] { return sees(ofClass<QNBattleScene>()); });
    // Pushed while the battle is on screen; the picture has to wait until the battle has been
    // watched to its end.
    server().push(kBadgePush, demon);
    wait(0.5f);
    EXPECT_FALSE(sees(ofClass<QNGuideImage>()));
    watchBattle(*this);
    waitFor<QNGuideImage>();
    look("map_demon_picture");
    settleMap(*this);
    // Once the picture has gone, the pushed badge stands on a button of the map.
    waitFor(Target("7").within(ofClass<VQXButton>()));
    wait(0.3f);
    look("map_demon_button");

    // The same demon again, this time with no battle to wait for, brings the second explanation.
    server().push(kBadgePush, demon);
    waitFor<QNGuideImage>();
    settleMap(*this);
    // The third push differs from the others in this message alone, and must make the client ask
    // the server for the kDemonorList.
    demon.set_msg("OPEN");
    server().push(kBadgePush, demon);
    waitUntil([&] { return !server().requests(kDemonorList).empty(); });
}

}  // namespace
}  // namespace qan::test
