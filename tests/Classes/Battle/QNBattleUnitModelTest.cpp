/*
 * Drives a battle unit through hits, moves and whole attacks and checks what it asks of its view.
 * Field builds the model from a script message and hangs a Figure on each unit as its listener;
 * the Figure counts calls and reports a width, on which the stopping place of a moving attacker
 * depends. An attack runs in order: attackTargets starts it, emitAttackNotify lets the hits go,
 * attackTargetFinished says that the attacker is back, and buffFinished reports the end of one
 * shown buff. The figures do not answer by themselves, so the tests make these calls in their
 * place.
 */
#include "Battle/Model/QNBattleUnitModel.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <memory>

#include "Battle/BattleGrid.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Data/QNDataManager.h"
#include "Data/QNGender.h"
#include "UI/ScreenPoint.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;

/// A unit's view, which notes what it is asked to show and is as wide as it is told.
class Figure : public QNBattleUnitModelListener {
public:
    Figure(Node& field, float width) : m_field(field), m_width(width) {}

    void performAttackAction(Vec2 destination, int, int) override { destinations.push_back(destination); }
    void performAttackAction(int, int) override { ++attacksInPlace; }
    void performBuffEffect(const MsgBattleBuffInfo&, QNBattleUnitModel&, int) override { ++buffsShown; }
    void battleActionFinishNotify() override { ++finished; }
    void performRageChange(int, bool, int) override {}
    void performNormalAction() override {}
    void performHurtAction(const MsgBattleAtkInfo&, const QNSkillData*, float) override { ++hurts; }
    void performDeadAction() override { ++deaths; }
    void resetStatusNotify() override {}
    void updateTalentBean(int) override {}
    void removeStatus(int) override {}
    void removeBuff(int) override {}
    Size getUnitSize() const override { return {m_width, 100}; }
    Node* getField() override { return &m_field; }

    std::vector<Vec2> destinations;
    int attacksInPlace = 0;
    int buffsShown = 0;
    int finished = 0;
    int hurts = 0;
    int deaths = 0;

private:
    Node& m_field;
    float m_width;
};

/// A field of units in the slots given, each with its figure; the one in slot s is 60 + 10 * |s| wide.
class Field {
public:
    Field(const std::vector<std::pair<int, int>>& slotsAndIds, int hp = 100, int hpMax = 120) {
        MsgBattleInit script;
        for (const auto& [slot, unitId] : slotsAndIds) {
            // The sign of the slot picks the side: above zero attacks, the rest defend.
            MsgBattleArmyInfo& unit = slot > 0 ? *script.add_atkarmy() : *script.add_defarmy();
            unit.set_slotpos(slot);
            unit.set_iconid(unitId);
            unit.set_hp(hp);
            unit.set_hpmax(hpMax);
        }
        m_model = makeRef<QNBattleFieldModel>(std::move(script));
        for (const auto& [slot, _] : slotsAndIds) {
            auto figure = std::make_unique<Figure>(openStageOnce(), width(slot));
            unit(slot).setListener(figure.get());
            m_figures[slot] = std::move(figure);
        }
    }
    ~Field() {
        // The units were given plain pointers to the figures, so these are taken off before the
        // members are destroyed.
        for (const auto& [slot, figure] : m_figures) unit(slot).removeListener(figure.get());
    }

    static float width(int slot) { return 60 + 10 * static_cast<float>(std::abs(slot)); }
    QNBattleUnitModel& unit(int slot) const { return *m_model->getUnitModel(slot); }
    Figure& figure(int slot) { return *m_figures.at(slot); }

private:
    Node& openStageOnce() {
        if (!m_stage) m_stage = &openStage();
        return *m_stage;
    }

    Node* m_stage = nullptr;
    RefPtr<QNBattleFieldModel> m_model;
    std::map<int, std::unique_ptr<Figure>> m_figures;
};

// A hit costs 10 points unless told otherwise, which takes a unit from the field's default of 100
// to the 90 that the tests look for.
MsgBattleFrame attackOn(int actor, const std::vector<int>& targets, int move, int damage = -10) {
    MsgBattleFrame frame;
    frame.set_atkslot(actor);
    frame.set_atkposition(move);
    frame.set_atkskill(kNoSkill);
    for (const int target : targets) {
        MsgBattleAtkInfo& hit = *frame.add_atkinfo();
        hit.set_tgtslot(target);
        hit.set_damage(damage);
        hit.set_hit(1);
    }
    return frame;
}

TEST(BattleUnitModel, HitPointsStayWithinTheirBoundsAndTheFallenTakeNoMoreHits) {
    HeadlessClient client;
    const struct {
        int damage;
        float share;
        int ticks;
        int hpAfter;
        int hurtsShown;
        int deaths;
    } kHits[] = {
        {50, 1, 1, 120, 1, 0},      // healing stops at the maximum
        {-130, 1, 1, 0, 1, 1},      // and damage at nothing
        {-10, 0.25f, 4, 88, 4, 0},  // every quarter is cut to whole points: 97, 94, 91, 88
        {-100, 1, 3, 0, 1, 1},      // one fall, and the later hits change nothing
    };
    for (const auto& [damage, share, ticks, hpAfter, hurtsShown, deaths] : kHits) {
        // A new field for each case, so the hit points start at 100 of 120. In the third case a
        // hit is worth 2.5, and 97.5 is cut to 97 after the subtraction; cutting the 2.5 to 2
        // beforehand would end at 92, not 88.
        Field field({{-1, 34}});
        MsgBattleAtkInfo hit;
        hit.set_damage(damage);
        for (int tick = 0; tick < ticks; ++tick) field.unit(-1).beAttacked(hit, nullptr, share);
        EXPECT_EQ(field.unit(-1).getHP(), hpAfter) << damage;
        EXPECT_EQ(field.figure(-1).hurts, hurtsShown) << damage;
        EXPECT_EQ(field.figure(-1).deaths, deaths) << damage;
    }
}

TEST(BattleUnitModel, AHerosCodeGivesItsPostureAndGender) {
    HeadlessClient client;
    const struct {
        int unitId;
        int posture;
        int gender;
    } kCodes[] = {{34, 0, 0}, {-5, 1, kGenderBoy}, {-4, 1, kGenderGirl}, {-1, 0, kGenderBoy}, {-6, 1, kGenderBoy}};
    for (const auto& [unitId, posture, gender] : kCodes) {
        Field field({{5, unitId}});
        EXPECT_EQ(field.unit(5).getPosture(), posture) << unitId;
        EXPECT_EQ(field.unit(5).getGender(), gender) << unitId;
    }

    // The code 2 stands for the player's own gender.
    MsgPlayerLoginResponse player = makePlayer();
    player.set_gender(kGenderGirl);
    // In the table -6 gave a boy; with a girl logged in, the same code has to give a girl. The
    // login data is applied before the field is built, so the unit cannot have read an older
    // gender.
    playerData().initWithData(player);
    Field field({{5, -6}});
    EXPECT_EQ(field.unit(5).getGender(), kGenderGirl);
}

TEST(BattleUnitModel, AMovingAttackerStopsBeforeTheMiddleTargetOnTheSideOfTheCentre) {
    HeadlessClient client;
    const float centre = VQXGetScreenPoint(0, 0, kAlignCenter).x;
    // The two widths differ, 70 and 90, so a gap worked out from the wrong one shows: a runner
    // stops 80 from the target, a leaper 17.5 and a diver 35.
    const float attacker = Field::width(1);
    const float middle = Field::width(-3);
    const struct {
        int move;
        int unitId;
        float gap;
    } kMoves[] = {
        {kMoveRun, 7, (attacker + middle) / 2},    {kMoveLeap, 7, attacker / 4},
        {kMoveLeap, 9, (attacker + middle) / 2},  // these two leap only as far as a runner
        {kMoveLeap, 174, (attacker + middle) / 2}, {kMoveDive, 7, attacker / 2},
    };
    for (const auto& [move, unitId, gap] : kMoves) {
        Field field({{1, unitId}, {-1, 34}, {-2, 34}, {-3, 34}, {-4, 34}, {-5, 34}});
        ASSERT_TRUE(field.unit(1).attackTargets(attackOn(1, {-1, -2, -3, -4, -5}, move)));
        ASSERT_THAT(field.figure(1).destinations, testing::SizeIs(1)) << move;
        const Vec2 destination = field.figure(1).destinations.front();
        // Slot -3 is the third of the five targets, the middle of the list, and its place and
        // width are the ones that count.
        const Vec2 target = calcPetPosition(-3);
        EXPECT_FLOAT_EQ(std::abs(destination.x - target.x), gap) << move << " " << unitId;
        // The gap alone would also fit a stop behind the target; being nearer to the centre rules
        // that out.
        EXPECT_LT(std::abs(destination.x - centre), std::abs(target.x - centre)) << move;
        EXPECT_FLOAT_EQ(destination.y, target.y) << move;
    }

    Field field({{1, 7}, {-1, 34}});
    // A move past the known ones is refused, and the refusal must leave the unit free to attack:
    // the next call succeeds, and the single attack counted in place is its own.
    EXPECT_FALSE(field.unit(1).attackTargets(attackOn(1, {-1}, kMoveDive + 1)));
    EXPECT_TRUE(field.unit(1).attackTargets(attackOn(1, {-1}, kMoveNone)));
    EXPECT_EQ(field.figure(1).attacksInPlace, 1);
    EXPECT_THAT(field.figure(1).destinations, testing::IsEmpty());
}

TEST(BattleUnitModel, AnAttackEndsOnceEveryHitItsWayBackAndEveryBuffHaveComeAndNoSooner) {
    HeadlessClient client;
    Field field({{1, 7}, {2, 34}, {-1, 34}, {-2, 34}, {-3, 34}});
    // Slot -9 is empty: its hit is not waited for.
    MsgBattleFrame frame = attackOn(1, {-1, -2, -3, -9}, kMoveRun);
    // The two buffs name four slots, of which three hold a unit, so the attack has three showings
    // to wait for.
    MsgBattleBuffInfo& team = *frame.add_buffinfo();
    team.add_slot(1);
    team.add_slot(2);
    MsgBattleBuffInfo& curse = *frame.add_buffinfo();
    curse.add_slot(-1);
    curse.add_slot(-9);
    QNBattleUnitModel& attacker = field.unit(1);
    Figure& figure = field.figure(1);

    ASSERT_TRUE(attacker.attackTargets(frame));
    attacker.emitAttackNotify();
    stepSeconds(3);
    for (const int target : {-1, -2, -3}) EXPECT_EQ(field.unit(target).getHP(), 90) << target;
    // The hits have all landed here, but the attack stays open for the way back, and the buffs
    // wait for that too.
    EXPECT_TRUE(attacker.isAttacking());
    EXPECT_EQ(figure.finished, 0) << "before it is back";
    EXPECT_EQ(field.figure(-1).buffsShown, 0);

    attacker.attackTargetFinished();  // back in its place
    // Each buff is shown by the figure of the unit that bears it, while the attacker counts the
    // ends of them all.
    EXPECT_EQ(figure.buffsShown + field.figure(2).buffsShown + field.figure(-1).buffsShown, 3);
    attacker.buffFinished();
    attacker.buffFinished();
    EXPECT_EQ(figure.finished, 0) << "before the last buff has begun";
    attacker.buffFinished();
    EXPECT_EQ(figure.finished, 1);

    // Without buffs, standing still, the last hit ends the attack.
    Field still({{1, 7}, {-1, 34}});
    ASSERT_TRUE(still.unit(1).attackTargets(attackOn(1, {-1}, kMoveNone)));
    still.unit(1).emitAttackNotify();
    // Letting a hit go does not land it yet; time has to be stepped first.
    EXPECT_EQ(still.figure(1).finished, 0);
    stepSeconds(3);
    EXPECT_EQ(still.unit(-1).getHP(), 90);
    EXPECT_EQ(still.figure(1).finished, 1);
}

}  // namespace
}  // namespace qan::test
