/*
 * Plays scripted battles through the battle scene on a host screen and checks what remains
 * afterwards: hit points, the reported result, music, time scale and open layers. A test builds a
 * script or takes a sample, start() shows it and keeps the scene's model, and watchToTheEnd() runs
 * until onEnd has reported, then checks that the shared state is restored. The scheduler, the
 * audio and the player data are singletons, so what a battle changes there would reach whatever
 * runs next. The defeat board and the two opening battles build on the same fixture but are shown
 * by calls of their own.
 */
#include <fstream>
#include <limits>
#include <random>
#include <set>

#include "Battle/BattleScreens.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/QNBattleScene.h"
#include "Battle/QNPvPFailBoard.h"
#include "Battle/QNTestBattleMenu.h"
#include "Battle/View/QNBloodBar.h"
#include "Data/QNDataManager.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNStoryDialog.h"
#include "audio/Audio.h"
#include "input/TouchDispatcher.h"
#include "render/SpriteFrame.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "support/Battles.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"
#include "support/SampleBattles.h"
#include "text/CharMapLabel.h"
#include "widgets/EditBox.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

constexpr char kHostMusic[] = "sound/level.mp3";
constexpr int kWildfire = 33;

float timeScale() {
    return Scheduler::sharedInstance().timeScale();
}

// With 100 of 120 hit points, a unit has room for 20 points of healing, so a larger heal shows
// whether the maximum holds.
void fillUnit(MsgBattleArmyInfo& unit, int figure, int slot) {
    unit.set_iconid(figure);
    unit.set_slotpos(slot);
    unit.set_hp(100);
    unit.set_hpmax(120);
}

/// A hero in slot 5 against monsters in slots -1 and -2, and a fallen one, who gets no figure, in slot -3.
MsgBattleInit skirmish() {
    MsgBattleInit script;
    // Attackers stand in positive slots and defenders in negative ones, so a slot number alone
    // names a unit.
    fillUnit(*script.add_atkarmy(), -1, 5);
    for (const int slot : {-1, -2, -3}) fillUnit(*script.add_defarmy(), 201, slot);
    // The loop above adds the slots in order, so index 2 is the unit in slot -3.
    script.mutable_defarmy(2)->set_hp(0);
    return script;
}

class Battle : public Journey {
protected:
    Battle() {
        m_host = &launchBlankScreen();
        playerData().initWithData(makePlayer());
        // The host's music plays before a battle starts, so that tests can check that it comes
        // back.
        QNSoundManager::sharedInstance().playBackgroundMusic(kHostMusic);
    }

    // Background, defender kind and onEnd are set here and replace whatever the caller put in the
    // options. The scene must appear, so a battle whose screen cannot be built has to call
    // startBattle itself.
    QNBattleScene& start(const MsgBattleInit& script, BattleOptions options = {}) {
        // A test may start several battles in a row, and an old result would end the next watch at
        // once.
        m_results.clear();
        options.background = "map/battle1.jpg";
        options.playerDefender = isAgainstPlayer(script);
        options.onEnd = [this](bool won) { m_results.push_back(won); };
        startBattle(*m_host, script, std::move(options));
        auto& scene = waitFor<QNBattleScene>();
        m_model = &scene.model();
        return scene;
    }

    void watchToTheEnd() {
        watchUntil(*this, [this] { return !m_results.empty(); });
        // The extra two seconds let the scene close and would let a second report arrive, which
        // the one-element match below rejects.
        wait(2);
        // A battleresult of 0 means won; other values, such as 1 and 2, mean lost.
        EXPECT_THAT(m_results, ElementsAre(m_model->script().battleresult() == 0));
        EXPECT_EQ(m_host->getTopPopLayer(), nullptr);
        EXPECT_EQ(timeScale(), 1);
    }

    int hpOf(int slot) const { return m_model->getUnitModel(slot)->getHP(); }

    void waitForFrame(int index) {
        // Frames are compared by address, so two frames with equal contents are still told apart.
        // The index must lie within the script's movies.
        watchUntil(*this, [&] { return m_model->getCurrentFrame() == &m_model->script().movies(index); });
    }

    QNSceneLayer* m_host = nullptr;
    // Holds a reference, so hit points can still be read after the scene has closed.
    RefPtr<QNBattleFieldModel> m_model;
    std::vector<bool> m_results;
};

class DefeatBoard : public Battle {};
AT_EVERY_SIZE(DefeatBoard);

// Bars are matched without regard to slot or order; a multiset keeps two units with the same
// percentage as two entries.
std::multiset<int> barPercents(QNBattleScene& scene) {
    std::multiset<int> percents;
    scene.forEachInTree([&](Node& node) {
        if (auto* bar = dynamic_cast<QNBloodBar*>(&node)) percents.insert(bar->getPercent());
    });
    return percents;
}

TEST_F(Battle, SimulatedBattlesEndAsTheServerFoughtThemAtEverySpeed) {
    constexpr float kScales[] = {1.3f, 1.8f, 2.3f};
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        const server::Battle battle = sampleBattle(seed);
        // The seeds take turns at the kinds of enemy, so each kind meets each speed.
        const int speed = static_cast<int>(seed / 3 % 3);
        // Seeds 0 to 2 play at speed 1, 3 to 5 at speed 2, 6 to 8 at speed 3, and seed 9 begins
        // again. The stored speed counts from 1, the index into kScales from 0.
        playerData().setBattleSpeed(speed + 1);
        // The reference keeps the scene and its bars readable after the battle has closed it.
        const RefPtr scene = &start(battle.script, {.opening = seed % 2 == 0});
        EXPECT_EQ(timeScale(), kScales[speed]);
        watchToTheEnd();

        std::multiset<int> percents;
        for (const auto& [slot, hp] : battle.hpLeft) {
            EXPECT_EQ(hpOf(slot), hp) << "in slot " << slot;
            // Integer division drops the fraction, so 2 of 3 hit points count as 66 percent, and
            // the bars must round the same way.
            percents.insert(hp * 100 / m_model->getUnitModel(slot)->getSumHP());
        }
        EXPECT_EQ(barPercents(*scene), percents);
    }
}

/// Damages a script at random, with values that are often nearly right.
class Mutator {
public:
    // The same seed gives the same damage in each run, so a failing seed can be replayed. A field
    // added to the mutations shifts the dice for those after it.
    explicit Mutator(uint32_t seed) : m_dice(seed) {}

    void mutate(MsgBattleInit& script) {
        for (auto& unit : *script.mutable_atkarmy()) mutate(unit);
        for (auto& unit : *script.mutable_defarmy()) mutate(unit);
        for (auto& frame : *script.mutable_movies()) mutate(frame);
        for (auto& buff : *script.mutable_atkbuffinfo()) mutate(buff);
        change(script, &MsgBattleInit::set_atkteamrage, &MsgBattleInit::set_atksuperskill,
               &MsgBattleInit::set_defsuperskill, &MsgBattleInit::set_totalround, &MsgBattleInit::set_battleresult);
    }

private:
    // True for one throw in twelve on average, which leaves enough of a script intact for the
    // battle to go on.
    bool strikes() { return m_dice() % 12 == 0; }

    int oddValue() {
        constexpr int kExtremes[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, 9999};
        // About a third of the values are extremes. The rest run from -11 to 11, a range that
        // holds real slots as well as empty ones.
        return m_dice() % 3 == 0 ? kExtremes[m_dice() % 4] : static_cast<int>(m_dice() % 23) - 11;
    }

    template <class Message, class... Setters>
    void change(Message& message, Setters... setters) {
        // A separate throw decides for each setter. The braced list needs one element type, so the
        // setters of a call must share the same signature.
        for (const auto setter : {setters...}) {
            if (strikes()) (message.*setter)(oddValue());
        }
    }

    void mutate(MsgBattleArmyInfo& unit) {
        using Unit = MsgBattleArmyInfo;
        change(unit, &Unit::set_hp, &Unit::set_hpmax, &Unit::set_iconid, &Unit::set_slotpos, &Unit::set_energysource,
               &Unit::set_bulletid, &Unit::set_atktype, &Unit::set_talentcd);
    }

    void mutate(MsgBattleBuffInfo& buff) {
        // Slots are added to the existing ones, so a buff can name a unit twice or one that is not
        // there.
        if (strikes()) buff.add_slot(oddValue());
        if (strikes()) buff.set_effect("ccbi/nothing.ccbi");
        for (auto& attribute : *buff.mutable_attrs()) mutate(attribute);
    }

    void mutate(PBAttribute& pair) { change(pair, &PBAttribute::set_id, &PBAttribute::set_value); }

    void mutate(MsgBattleFrame& frame) {
        using Frame = MsgBattleFrame;
        using Hit = MsgBattleAtkInfo;
        change(frame, &Frame::set_action, &Frame::set_atkslot, &Frame::set_atkposition, &Frame::set_atkskill,
               &Frame::set_round, &Frame::set_atkteamrage, &Frame::set_defteamrage);
        // Clearing comes before the loop over the hits, which then finds nothing to change.
        if (strikes()) frame.clear_atkinfo();
        for (auto& hit : *frame.mutable_atkinfo()) change(hit, &Hit::set_tgtslot, &Hit::set_damage, &Hit::set_hit);
        for (auto& gain : *frame.mutable_rageinfo()) {
            change(gain, &MsgBattleRageInfo::set_slot, &MsgBattleRageInfo::set_nature);
        }
        for (auto& buff : *frame.mutable_buffinfo()) mutate(buff);
        for (auto& beans : *frame.mutable_talentcds()) mutate(beans);
        for (auto& status : *frame.mutable_removestatus()) mutate(status);
    }

    std::mt19937 m_dice;
};

TEST_F(Battle, DamagedScriptsEndToo) {
    playerData().setBattleSpeed(3);
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        // The twenty samples are used twice: seeds 0 and 20 share a battle but damage it
        // differently.
        MsgBattleInit script = sampleBattle(seed % 20).script;
        Mutator(seed).mutate(script);
        start(script, {.opening = seed % 2 == 0});
        // The result is checked against the model's own script, so a changed battleresult is the
        // one that counts.
        watchToTheEnd();
        takeErrors();  // They name pictures and layouts that the package lacks.
    }
}

TEST_F(Battle, SkipsWhatCannotBeShownAndPlaysTheRest) {
    MsgBattleInit script = skirmish();
    // The frames of -50 have one flaw apiece: an action of 7, an attacker missing from slot 4, a
    // fallen attacker, no target, a move of 4, or targets that do not exist. A blow of theirs that
    // landed on slot -1 or 5 would upset the sums at the end.
    addAttack(script, 5, {-1}, -50).set_action(7);
    addAttack(script, 4, {-1}, -50);
    addAttack(script, -3, {5}, -50);
    addAttack(script, 5, {}, -50);
    addAttack(script, 5, {-1}, -50, 4);
    addAttack(script, 5, {-8, -9}, -50);
    // From here on the hits count, though parts of their frames point at missing or fallen units.
    // One real target among false ones is enough.
    addAttack(script, 5, {-1, -9, -3}, -1, kMoveRun);
    addAttack(script, 5, {-1}, -2).add_rageinfo()->set_slot(9);
    addAttack(script, 5, {-1}, -4).add_buffinfo()->add_slot(-3);
    // The attacker is its own target here, and the run towards it must still come to an end.
    addAttack(script, 5, {5}, -8, kMoveRun);
    addAttack(script, 9, {}, 0).set_action(1);
    // An area skill whose effect cannot be read still deals its hits, and ends.
    std::filesystem::create_directories(resourcesDir() / "ccbi");
    std::ofstream(resourcesDir() / "ccbi/skill_area_fire.ccbi") << "damaged";
    expectError("skill_area_fire.ccbi");
    addAttack(script, 5, {-1, -9}, -16, kMoveNone, kWildfire);
    start(script);
    waitForText("???");
    watchToTheEnd();
    // The losses are powers of two, so a wrong total tells which frame was dropped or played
    // twice: 1 + 2 + 4 + 16 leaves 77.
    EXPECT_EQ(hpOf(-1), 100 - 1 - 2 - 4 - 16);
    EXPECT_EQ(hpOf(5), 100 - 8);
}

TEST_F(Battle, HitPointsStayInBoundsAndAreaTicksAreTruncated) {
    MsgBattleInit script = skirmish();
    MsgBattleArmyInfo& unbounded = *script.add_defarmy();
    fillUnit(unbounded, 201, -4);
    // Must follow fillUnit, which sets the maximum to 120.
    unbounded.set_hpmax(0);
    addAttack(script, 5, {-4}, 10);
    addAttack(script, 5, {-1, -2}, -10, kMoveNone, kWildfire);
    addAttack(script, -1, {5}, 50);
    addAttack(script, 5, {-2}, -130);
    addAttack(script, -1, {-2}, 50);
    start(script);
    watchToTheEnd();
    // The area skill's whole-number ticks add up to 12 here, not to the scripted 10.
    EXPECT_EQ(hpOf(-1), 88);
    // Healing by 50 from 100 stops at the maximum of 120.
    EXPECT_EQ(hpOf(5), 120);
    // The area skill leaves 88, the blow of 130 stops at 0 instead of going below it, and the
    // later heal of 50 does not raise the fallen.
    EXPECT_EQ(hpOf(-2), 0);
    EXPECT_EQ(hpOf(-4), 0) << "a unit without a maximum has no room to heal";
}

TEST_F(Battle, ABattleWhoseScreenCannotBeBuiltIsOverAtOnce) {
    std::filesystem::create_directories(resourcesDir() / "ccbi");
    std::ofstream(resourcesDir() / "ccbi/battle_hud.ccbi") << "damaged";
    expectError("battle_hud.ccbi");
    MsgBattleInit script = skirmish();
    script.set_battleresult(1);
    addAttack(script, -1, {5}, -10);
    // start() would wait for a scene that never comes, so the battle is started directly and its
    // result collected here.
    startBattle(*m_host, script, {.onEnd = [this](bool won) { m_results.push_back(won); }});
    waitUntil([this] { return !m_results.empty(); });
    wait(1);
    // The end is still reported, once, with the result the script names: 1, a defeat.
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_FALSE(sees(ofClass<QNBattleScene>()));
    EXPECT_EQ(m_host->getTopPopLayer(), nullptr);
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), kHostMusic);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Battle, ClosesItselfUnderADialogAndGivesTheSoundsBack) {
    MsgBattleInit script = skirmish();
    // A result of 2 is a defeat as well, hence the lost music and the false below.
    script.set_battleresult(2);
    addAttack(script, -1, {5}, -100);
    start(script, {.transit = BattleTransit::BossWarning, .bossMusic = true});
    waitForFrame(0);
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "sound/bossBattle.mp3");
    EXPECT_FALSE(playerData().getPlayObtainSound());

    Node* dialog = create<Layer>();
    // The dialog now lies above the battle on the same host, so the battle has to remove itself
    // and not whatever is topmost.
    m_host->showPopLayer(dialog, false);
    // This music plays only until the scene is gone, so it has to be caught before waiting for
    // that.
    waitUntil([] { return Audio::sharedInstance().currentMusic() == "sound/battle_lost.mp3"; });
    waitUntilGone(ofClass<QNBattleScene>());
    EXPECT_EQ(m_host->getTopPopLayer(), dialog);
    EXPECT_THAT(m_results, ElementsAre(false));
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), kHostMusic);
    EXPECT_TRUE(playerData().getPlayObtainSound());
}

TEST_F(Battle, FasterSpeedsNeedALevelAndAVipLevel) {
    auto setting = std::make_shared<GameSettingData>();
    setting->set_battlex2needlevel(10);
    setting->set_battlex3needviplvl(2);
    dataManager().pushed().setting = setting;
    start(sampleBattle(0).script);
    waitForFrame(0);
    // Taps the speed button the given number of times and notes the time scale after each tap.
    const auto scalesAfterTaps = [this](int taps) {
        std::vector<float> scales;
        while (taps-- > 0) {
            tap(named("onSpeedClick"));
            scales.push_back(timeScale());
        }
        return scales;
    };

    // Below level 10 the tap changes nothing and brings up a text that names the level needed.
    EXPECT_THAT(scalesAfterTaps(1), ElementsAre(1.3f));
    waitForText("level 10");
    playerData().mutableSnapshot()->set_level(10);
    // Speed 2 is open now, but speed 3 still needs the VIP level, so the second tap wraps round to
    // speed 1.
    EXPECT_THAT(scalesAfterTaps(2), ElementsAre(1.8f, 1.3f));
    playerData().mutableSnapshot()->set_viplevel(2);
    // The taps go on from speed 1 through 2 and 3, back to 1 and on to 2, which is the speed
    // stored at the end.
    EXPECT_THAT(scalesAfterTaps(4), ElementsAre(1.8f, 2.3f, 1.3f, 1.8f));
    EXPECT_EQ(playerData().getBattleSpeed(), 2);
}

TEST_F(Battle, HoldingTheBondButtonShowsTheTeam) {
    MsgBattleInit script = sampleBattle(0).script;
    // The sample's own bonds would add icons, so they make way for one bond with known slots.
    script.clear_atkbuffinfo();
    script.clear_defbuffinfo();
    MsgBattleBuffInfo& bond = *script.add_atkbuffinfo();
    bond.set_orgid(51);
    for (const int slot : {1, 2, 3}) bond.add_slot(slot);
    start(script);
    waitForFrame(0);
    // A target is looked up anew at each count, so the same one serves for the open and the closed
    // panel.
    const Target icons = ofClass<Sprite>().within(named("bondPanel"));
    const Vec2 button = placeOf(named("m_bonds"));

    touch(TouchPhase::Began, button);
    step();
    EXPECT_EQ(count(icons), 3 + 2) << "three members, of whom two stand in the bond's slots";
    screenshot("battle_bonds");
    touch(TouchPhase::Ended, button);
    step();
    EXPECT_EQ(count(icons), 0);

    // Without a formation there is no team to show, and holding the button must leave the panel
    // empty.
    playerData().mutableSnapshot()->clear_formations();
    touch(TouchPhase::Began, button);
    step();
    EXPECT_EQ(count(icons), 0);
}

TEST_F(Battle, CanBeReplayedAndSkipped) {
    MsgBattleInit script = skirmish();
    for (int blow = 0; blow < 3; ++blow) addAttack(script, 5, {-1}, -10, kMoveRun);
    script.set_totalround(30);
    // Rounds count from 0 in the script and from 1 on the screen, so round 1 of 30 reads "2/30".
    script.mutable_movies(1)->set_round(1);
    QNBattleScene& scene = start(script);
    waitForFrame(1);
    EXPECT_TRUE(sees("2/30"));
    // The count keeps a gap from its caption.
    EXPECT_GT(find<Node>("2/30")->worldBox().minX(), find<Node>("Round")->worldBox().maxX() + 6);
    scene.showPauseLayer();
    tap("Replay");
    waitForFrame(0);
    // A replay restores the hit points and the round counter, not just the place in the script.
    EXPECT_EQ(hpOf(-1), 100);
    EXPECT_TRUE(sees("1/30"));
    waitForFrame(2);
    scene.skipBattle();
    watchToTheEnd();
    // The third frame is current when the battle is skipped, but its blow has not landed: 100 - 10
    // - 10 leaves 80.
    EXPECT_EQ(hpOf(-1), 80);
}

TEST_F(Battle, TheTestBattleFollowsItsMenu) {
    // This battle does not go through start(), so the model is made here and kept for hpOf().
    m_model = QNBattleFieldModel::createTestBattle();
    auto* scene = create<QNBattleScene>(m_model.get(), false);
    scene->setBattleBG("map/missing.jpg");
    m_host->showPopLayer(scene, false);
    scene->beginTestBattle();
    const auto choose = [&](size_t box, const std::string& number) {
        // In the test battle, skipping leads to the menu instead of to a result.
        scene->skipBattle();
        tap(ofClass<EditBox>().nth(box));
        // The two backspaces remove up to two characters of the old number before the new one is
        // typed.
        type("\b\b" + number + "\n");
        screenshot("battle_test_menu");
        tap("Done");
        EXPECT_FALSE(sees(ofClass<QNTestBattleMenu>()));
    };

    choose(2, "9");
    // The third box decides which unit stands in slot 5. The change comes with a later battle,
    // hence the wait.
    waitUntil([this] { return m_model->getUnitModel(5)->getUnitID() == 9; });
    choose(0, "4");
    wait(5);
    const int stalled = hpOf(-8);
    wait(5);
    // Two readings five seconds apart show that slot -8 loses nothing under this choice; the last
    // wait shows that the losses resume.
    EXPECT_EQ(hpOf(-8), stalled);
    choose(0, "");
    waitUntil([&] { return hpOf(-8) < stalled - 1; });
}

TEST_P(DefeatBoard, SuggestsWhatIsOpen) {
    // Logs the callbacks in the order they run, so that a missing, doubled or early call shows in
    // one comparison.
    std::string chosen;
    const auto show = [&] { showDefeatBoard([&] { chosen += "ok "; }, [&] { chosen += "upgrade "; }); };
    const auto open = [](int function) {
        playerData().mutableSnapshot()->mutable_openfunction()->add_functionid(function);
    };
    // The sample player may have functions open already, and the first board must be shown without
    // them.
    playerData().mutableSnapshot()->clear_openfunction();

    show();
    wait(1);
    EXPECT_FALSE(sees(named("onUpgradeClick")));
    screenshot("defeat_plain");
    tap("OK");

    open(kFunctionPetUpgrade);
    show();
    tap("Train pets");
    // The board waits for the player to come back from the upgrade.
    tap("OK");

    // Functions add up, so this board is shown with both pet and gear upgrades open.
    open(kFunctionEquipUpgrade);
    show();
    wait(1);
    screenshot("defeat");
    tap("Upgrade gear");
    tap("OK");
    // The first board gives one "ok"; the two others give "upgrade" and, after the second tap,
    // "ok".
    EXPECT_EQ(chosen, "ok upgrade ok upgrade ok ");
    EXPECT_FALSE(sees(ofClass<QNPvPFailBoard>()));

    showDefeatBoard({}, {});
    wait(1);
    EXPECT_FALSE(sees(named("onUpgradeClick"))) << "a host that has no screen to open offers none";
}

class FirstBattles : public Battle {
protected:
    // A type of its own lets expectTown() recognise the arrival without loading the real town.
    class Town : public QNSceneLayer {};

    void begin() {
        // The host gives way to the opening here, so later steps look at the running screen and
        // not at m_host.
        sceneManager().replaceLayer(makeFirstBattles([] { return create<Town>(); }));
    }

    void expectTown() {
        waitUntil([] { return dynamic_cast<Town*>(runningScreen()); });
        EXPECT_EQ(timeScale(), 1);
    }

    void watchUntilSaid(const std::string& words) {
        watchUntil(*this, [&] { return sees(containing(words)); });
        wait(0.6f);
    }
};
AT_EVERY_SIZE(FirstBattles);

TEST_P(FirstBattles, TheOpeningLeadsThroughBothBattlesToTheTown) {
    begin();
    // A pass lasts 3.9 seconds, with a tap in the middle of it. The four taps together must not
    // bring the battle forward.
    for (int line = 1; line <= 4; ++line) {
        wait(1.7f);
        tapAt({400, 300});
        screenshot("opening_" + std::to_string(line));
        wait(2.2f);
    }
    EXPECT_FALSE(sees(ofClass<QNBattleScene>())) << "a tap does not cut the story short";
    waitForText("Tap to continue");
    screenshot("opening_end");
    tapAt({400, 300});

    // The dragon speaks from a bust that stands on the story box, not from a second whole dragon.
    watchUntilSaid("A hundred years I slept");
    screenshot("first_battle_dragon_talk");
    const SpriteFrame* dragon = create<Sprite>("petimage/petImage28.png")->frame();
    const auto speakers = ofClass<Sprite>().within(ofClass<QNStoryDialog>()).shown();
    // Textures are compared, not frames, because the bust is a cut from the same picture and has a
    // frame of its own.
    const auto bust = std::ranges::find_if(
        speakers, [&](Node* node) { return static_cast<Sprite*>(node)->frame()->texture() == dragon->texture(); });
    ASSERT_NE(bust, speakers.end()) << "the dragon's picture";
    const Rect picture = (*bust)->worldBox();
    EXPECT_LT(picture.size.height, 0.8f * picture.size.width) << "more than a bust";
    const auto boards = ofClass<NineSlice>().within(ofClass<QNStoryDialog>()).shown();
    // The widest nine-slice of the dialog is taken as the story box.
    const Node* box = *std::ranges::max_element(boards, {}, [](Node* board) { return board->worldBox().size.width; });
    // World y grows upwards, so a picture whose lower edge lies below the box's upper edge reaches
    // behind the box.
    EXPECT_LT(picture.minY(), box->worldBox().maxY()) << "the cut does not stand behind the box";

    watchUntilSaid("Not one step nearer");
    EXPECT_TRUE(sees("Ann"));
    EXPECT_FALSE(sees("Round"));
    screenshot("first_battle_talk");
    watchUntilSaid("Get up, little ones");
    screenshot("first_battle_lost");
    watchUntilSaid("all grown up");
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "sound/bossBattle.mp3");
    screenshot("second_battle");
    watchBattle(*this);
    expectTown();
}

TEST_F(FirstBattles, AHastyPlayerFindsNothingFrozenInTheSecondBattle) {
    begin();
    tap("Skip");
    // Watches the first battle; the words awaited next belong to the second.
    watchBattle(*this);
    waitForText("all grown up");
    wait(3);
    // Numbers left from the first battle would still hang here after three seconds if their
    // animations had stopped with it.
    EXPECT_EQ(count(ofClass<CharMapLabel>()), 0) << "damage numbers of the first battle";
    const Node& glow = waitFor(named("rays"));
    const float rotation = glow.rotation();
    step();
    // One step must turn the glow, which shows that animations run in the second battle.
    EXPECT_NE(glow.rotation(), rotation);
    watchBattle(*this);
    expectTown();
}

TEST_F(FirstBattles, WithoutOpeningOrScriptsTheTownStillComes) {
    // With the database closed, the battle scripts cannot be read, and the damaged layout takes
    // away the opening too. What is left of the sequence must still lead to the town.
    dataManager().database().destructSQL();
    std::filesystem::create_directories(resourcesDir() / "ccbi");
    std::ofstream(resourcesDir() / "ccbi/opening.ccbi") << "damaged";
    expectError("opening.ccbi");
    begin();
    expectTown();
}

}  // namespace
}  // namespace qan::test
