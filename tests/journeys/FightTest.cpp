/*
 * Plays whole battles in a headless client from server scripts built by hand, and checks what
 * shows on the screen. Each test takes the two teams of armies(), appends attacks to the script
 * and hands it to start(), which launches the battle and keeps its model. The attacks become
 * numbered frames in the order they were added, so a test waits for a frame number and then looks
 * at the views, signs and pictures. The script has to be complete before start(), since the
 * waiting helpers compare against the script that the model holds.
 */
#include <fmt/core.h>

#include <fstream>

#include "Battle/BattleGrid.h"
#include "Battle/BattleScreens.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/QNBattleScene.h"
#include "Battle/View/QNBattleFieldView.h"
#include "Battle/View/QNBattleUnitView.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "PBChange.pb.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneLayer.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "support/Battles.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kHero = 5;
constexpr int kBoss = -5;
constexpr int kDrawCallBudget = 30;

// Matches a sprite by the frame it shows, compared as the cache's own object and not by name. The
// cache is asked again for each node tested.
Target picture(const std::string& name) {
    return {name, [name](Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                return sprite && sprite->frame() == FrameCache::sharedInstance().frame(name);
            }};
}

/// Two full teams, as in the middle of the campaign.
MsgBattleInit armies() {
    // A positive slot attacks and a negative one defends. The order matters to the tests: the hero
    // comes first, so atkarmy(0) is the hero, and defarmy runs -1, -2, boss, -3, -7, -9.
    constexpr std::pair<int, int> kUnits[] = {{kHero, -1}, {1, 2},    {2, 104},     {3, 9},    {7, 14},   {9, 17},
                                              {-1, 205},   {-2, 201}, {kBoss, 211}, {-3, 210}, {-7, 202}, {-9, 207}};
    MsgBattleInit script;
    script.set_totalround(30);
    script.set_atkteamrage(60);
    script.set_atksuperskill(7);
    for (const auto& [slot, figure] : kUnits) {
        MsgBattleArmyInfo& unit = slot > 0 ? *script.add_atkarmy() : *script.add_defarmy();
        unit.set_slotpos(slot);
        unit.set_iconid(figure);
        // Starting below the maximum leaves room for a heal to show: +40 gives 940. A hit of 900
        // fells a unit exactly.
        unit.set_hp(900);
        unit.set_hpmax(1000);
        // Spreads the values 0 to 2 over the slots: slot 9 gets 0, slot 1 gets 1 and the hero in
        // slot 5 gets 2, and so the bullet ids 901, 902 and 903.
        unit.set_energysource(std::abs(slot) % 3);
        unit.set_bulletid(901 + unit.energysource());
        unit.set_talentcd(slot > 0 ? 3 : 0);
        unit.set_isboss(slot == kBoss);
    }
    return script;
}

class Fight : public Journey {
protected:
    // Player data is set before the battle is created, and the call returns only once the battle
    // scene is there, so that m_model can be used right after it.
    void start(const MsgBattleInit& script, BattleOptions options = {.opening = false}) {
        QNSceneLayer& host = launchBlankScreen();
        playerData().initWithData(makePlayer());
        // Replaces any background that the caller put in the options.
        options.background = options.playerDefender ? "images/pvp/pvp_battle_bg.jpg" : "map/battle1.jpg";
        startBattle(host, script, std::move(options));
        m_model = &waitFor<QNBattleScene>().model();
    }

    // Compares addresses, so two frames with equal content are still told apart. Before the first
    // frame the model has no current frame and this is false, but the index must exist in the
    // script.
    bool isPlaying(int frame) const { return m_model->getCurrentFrame() == &m_model->script().movies(frame); }
    void waitForFrame(int frame) {
        waitUntil([&] { return isPlaying(frame); });
    }
    // The slot must hold a unit, as the pointer is followed unchecked.
    QNBattleUnitView& view(int slot) { return *find<QNBattleFieldView>()->viewAt(slot); }

    /// Saves numbered pictures at even intervals for as long as the condition holds.
    void film(const std::string& name, int framesApart, const std::function<bool()>& lasts) {
        // The condition is tested before each picture, so a phase that is already over gives none.
        // Draw calls are read straight after the picture, before step() moves the battle on.
        for (int shot = 1; lasts(); ++shot) {
            screenshot(fmt::format("fight/{}_{:02}", name, shot));
            const int drawCalls = Director::sharedInstance().renderer().statistics().drawCalls;
            EXPECT_LE(drawCalls, kDrawCallBudget) << name << " " << shot;
            step(framesApart);
        }
    }

    // Shares ownership, so that a test can still read the units' health after the battle scene has
    // gone.
    RefPtr<QNBattleFieldModel> m_model;
};

// A fixture of its own lets the filmed battle run at every size, while the tests of Fight run
// once.
class FightStrips : public Fight {};
AT_EVERY_SIZE(FightStrips);

TEST_P(FightStrips, EveryKindOfAttackLeavesAllInTheirPlaces) {
    const std::vector<int> foes = {-1, -2, -3, kBoss, -7, -9};
    MsgBattleInit script = armies();
    addAttack(script, kHero, {-2}, -120, kMoveRun).mutable_atkinfo(0)->set_critical(1);
    // This frame also fills the rage to 100, ahead of the super attack two frames later. That one
    // uses skill 7, which armies() names as the attackers' super skill.
    MsgBattleFrame& bullet = addAttack(script, 9, {-1}, -86);
    bullet.set_atkteamrage(100);
    bullet.add_rageinfo()->set_slot(9);
    bullet.mutable_rageinfo(0)->set_nature(2);
    addAttack(script, 2, foes, -240, kMoveNone, 33);
    // With the 240 of the area attack this takes 920 from each foe, more than the 900 they start
    // with.
    addAttack(script, kHero, foes, -680, kMoveNone, 7);
    // A light last blow gives frame 3 a successor, so the film of the super attack stops when
    // frame 4 begins.
    addAttack(script, 1, {-1}, -1);

    start(script, {.opening = true});
    // No frame is current while the opening plays, which is what ends this film.
    film("opening", 12, [this] { return !m_model->getCurrentFrame(); });
    wait(0.4f);
    film("close", 3, [this] { return isPlaying(0); });
    film("bullet", 5, [this] { return isPlaying(1); });
    film("area", 9, [this] { return isPlaying(2); });
    film("super", 12, [this] { return isPlaying(3); });

    for (const int slot : {kHero, 2, 9, kBoss}) {
        // A square reaching one unit to each side of the slot's place, so a rounding error passes
        // but a unit left out of place does not.
        const Rect feet(calcPetPosition(slot) - Vec2(1, 1), {2, 2});
        EXPECT_TRUE(feet.contains(view(slot).toWorld({}))) << slot;
        EXPECT_EQ(view(slot).scale(), Vec2(1, 1)) << slot;
    }
    EXPECT_TRUE(view(2).isVisible());
}

TEST_F(Fight, EverySkillHasItsEffectAndItsSound) {
    constexpr int kSkills[] = {5, 8, 11, 13, 14, 15, 16, 31, 34, 36, 37, 39};
    MsgBattleInit script = armies();
    script.mutable_atkarmy(0)->set_iconid(-8);
    for (const int skill : kSkills) {
        const bool heals = skill == 14;
        // Skills below 30 are cast by the hero at -2, the others by -2 at slot 2. Skill 14 is the
        // exception: the hero heals slot 2, from 900 to 940. Nobody falls on the way, as -2 loses
        // 240 in all and slot 2 ends at 740.
        addAttack(script, skill < 30 ? kHero : -2, {skill < 30 && !heals ? -2 : 2}, heals ? 40 : -40, kMoveNone, skill);
    }
    addAttack(script, 1, {-1}, -1);
    start(script, {.playerDefender = true, .opening = false});
    for (int frame = 0; const int skill : kSkills) {
        waitForFrame(frame);
        const QNBattleUnitModel* target = m_model->getUnitModel(script.movies(frame++).atkinfo(0).tgtslot());
        // The health is noted as the frame begins, so the wait ends at the moment the skill lands,
        // whether it hurts or heals.
        waitUntil([target, before = target->getHP()] { return target->getHP() != before; });
        step(staticData().selectTalentInfo(skill, 1)->isArea ? 13 : 2);
        screenshot("fight/skill_" + std::to_string(skill));
    }
}

TEST_F(Fight, SignsTellHowEachHitWent) {
    MsgBattleInit script = armies();
    MsgBattleFrame& volley = addAttack(script, 1, {-1, -2, -3, -9}, -30);
    volley.mutable_atkinfo(0)->set_critical(1);
    volley.mutable_atkinfo(0)->set_parry(1);
    volley.mutable_atkinfo(1)->set_hit(0);
    // A number unlike the 30 of the other hits, so that it would be recognised if the miss showed
    // one.
    volley.mutable_atkinfo(1)->set_damage(-21);
    volley.mutable_atkinfo(2)->set_parry(1);
    volley.mutable_atkinfo(3)->set_isrestrict(true);
    start(script);

    waitUntil([this] { return count("30") == 3; });
    wait(0.25f);
    screenshot("fight/signs");
    EXPECT_FALSE(sees("21")) << "a miss has no number";
    // Five flags are set but four signs are expected, one of each: the hit that is both critical
    // and parried shows only one of its two.
    for (const char* sign : {"icon_baoji.png", "icon_shanbi.png", "icon_gedang.png", "icon_ke.png"}) {
        EXPECT_EQ(count(picture(sign)), 1) << sign;
    }
}

TEST_F(Fight, MarksShowOnceAndStayUntilTakenOff) {
    MsgBattleInit script = armies();
    // Frames 0 and 1 give the same marks twice, so a mark that was added instead of renewed would
    // be counted double.
    for (int twice = 0; twice < 2; ++twice) {
        MsgBattleFrame& frame = addAttack(script, 1, {-1, -2}, -5);
        frame.mutable_atkinfo(0)->add_tgtstatus(BATTLE_STATUS_SILENCED);
        frame.mutable_atkinfo(1)->add_tgtstatus(BATTLE_STATUS_STUNNED);
        MsgBattleBuffInfo& buff = *frame.add_buffinfo();
        buff.add_slot(3);
        buff.set_orgid(35);
        buff.set_effect("ccbi/buff_up.ccbi");
        buff.add_attrs()->set_id(kPropPowerAtk);
        buff.mutable_attrs(0)->set_value(10);
    }
    PBAttribute& beans = *script.mutable_movies(0)->add_talentcds();
    beans.set_id(kHero);
    beans.set_value(2);
    addAttack(script, 1, {-3}, -5);
    MsgBattleFrame& cure = addAttack(script, 1, {-3}, -5);
    // The status is taken off by slot and kind, the buff by slot and the orgid 35 it was given
    // with. The stun on -2 is not named and has to stay.
    cure.add_removestatus()->set_id(-1);
    cure.mutable_removestatus(0)->set_value(BATTLE_STATUS_SILENCED);
    cure.add_removebuffs()->set_id(3);
    cure.mutable_removebuffs(0)->set_value(35);
    start(script);

    waitForFrame(1);
    screenshot("fight/marks");
    EXPECT_EQ(count(picture("buff_wugong.png")), 1);
    // The hero's value of 2 fills two beans and leaves one empty. Empty ones are counted inside
    // the hero's view only.
    EXPECT_EQ(count(picture("ui_bean_full.png")), 2);
    EXPECT_EQ(count(picture("ui_bean_empty.png").within(&view(kHero))), 1);
    waitForFrame(2);
    // The buff's picture passes with the frame that brought it, while its arrow stays on the unit.
    EXPECT_EQ(count(picture("buff_wugong.png")), 0);
    EXPECT_EQ(count(picture("fx_hush.png")), 1);
    EXPECT_TRUE(sees(picture("fx_arrow.png")));
    waitForFrame(3);
    EXPECT_FALSE(sees(picture("fx_hush.png")));
    EXPECT_FALSE(sees(picture("fx_arrow.png")));
    EXPECT_TRUE(sees(picture("fx_star.png")));
}

TEST_F(Fight, TheSuperSkillIsInColourOnlyWhileTheRageIsFull) {
    MsgBattleInit script = armies();
    MsgBattleFrame& gain = addAttack(script, 1, {-1}, -5);
    gain.set_atkteamrage(100);
    gain.add_rageinfo()->set_slot(1);
    gain.mutable_rageinfo(0)->set_nature(2);
    // Repeats the full rage, so the icon keeps its colour until the hero's turn in frame 2.
    addAttack(script, 1, {-1}, -5).set_atkteamrage(100);
    addAttack(script, kHero, {-1}, -5, kMoveRun, 8);
    start(script);
    const Node& icon = waitFor(picture("icon/skill/skillicon7.png"));
    // The grey is a shader on the icon, and the colour is its absence. The same node is watched
    // throughout.
    const auto isGrey = [&] { return icon.shader() != nullptr; };

    EXPECT_TRUE(isGrey());
    waitForText(staticData().selectPetNature(2)->name + "+");
    waitUntil([&] { return !isGrey(); }, 1);
    waitFor(picture("fonts/juexing_name2.png"));
    // The band's face wears the clothes of the hero on the field.
    const QNBattleUnitModel& hero = view(kHero).model();
    EXPECT_TRUE(sees(picture(getHeroCutInPicture(hero.getPosture(), hero.getGender()))));
    screenshot("fight/cut_in");
    EXPECT_TRUE(isGrey());
    EXPECT_FALSE(view(1).isVisible());
    // The awakening plays through, and gives the field back.
    waitUntilGone(picture("fonts/juexing_name2.png"));
    waitUntil([this] { return view(1).isVisible(); }, 1);
}

TEST_F(Fight, TheFallenShareOutTheDrops) {
    MsgBattleInit script = armies();
    // Removes -3, -7 and -9, and leaves -1, -2 and the boss.
    script.mutable_defarmy()->DeleteSubrange(3, 3);
    for (const int slot : {-1, -2}) addAttack(script, 1, {slot}, -900);
    // The boss loses 6 of 900 and stands, which keeps the battle going while the drops are looked
    // at.
    for (int filler = 0; filler < 6; ++filler) addAttack(script, 1, {kBoss}, -1);
    SyncDataChange drops;
    for (int drawing = 0; drawing < 3; ++drawing) drops.add_itemadd()->set_modelid(1100);
    for (int pet = 0; pet < 4; ++pet) drops.add_petadd();
    start(script, {.opening = false, .drops = [&] { return &drops; }});

    waitForFrame(1);
    EXPECT_EQ(count(picture("drop_drawing.png")), 3);
    EXPECT_EQ(count(picture("drop_pet.png")), 0);
    waitForFrame(2);
    screenshot("fight/drops");
    EXPECT_EQ(count(picture("drop_pet.png")), 4);
    EXPECT_FALSE(view(-1).isVisible());
    // The total of both shares, 3 drawings and 4 pets.
    waitFor("7");
}

TEST_F(Fight, BeginsWithoutAHeroAndEndsWithAFigureThatLacksItsTimelines) {
    MsgBattleInit script = armies();
    script.mutable_atkarmy(0)->set_iconid(999);
    // An output stream creates no folders, so without this the layout would silently not be
    // written.
    std::filesystem::create_directories(resourcesDir() / "ccbi");
    std::ofstream(resourcesDir() / "ccbi/pet999.ccbi") << R"(<Layer class="QNUnitNode"><Node tag="10"/></Layer>)";
    expectError("hitsp tag config error");
    expectError("no timeline");
    addAttack(script, kHero, {-1}, -100, kMoveRun);
    start(script, {.opening = true});
    // An attack whose figure has no timeline to play must still finish, and its blow must count:
    // 900 less 100 is 800.
    waitUntilGone(ofClass<QNBattleScene>());
    EXPECT_EQ(m_model->getUnitModel(-1)->getHP(), 800);
}

}  // namespace
}  // namespace qan::test
