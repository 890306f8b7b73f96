/*
 * Replays battle scripts frame by frame and compares the result with what the server says came of
 * the battle. A Replay does all its work in its constructor: it places both armies, then applies
 * the frames in order, tracking health, statuses, buffs and team rage and checking each frame
 * against them. Afterwards it offers the health left in each slot and a set of labels for what
 * occurred. The tests feed it seeded sample battles and the scripts stored in the package's
 * database.
 */
#include <gmock/gmock.h>

#include <set>

#include "Commands.h"
#include "game/Database.h"
#include "support/Paths.h"
#include "support/SampleBattles.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;

/// Follows a script as the client does, and checks that every frame makes sense where it stands.
class Replay {
public:
    explicit Replay(const MsgBattleInit& script) : m_rage{script.defteamrage(), script.atkteamrage()} {
        // Attackers stand in slots 1 to 9 and defenders in -1 to -9, so the sign of a slot tells
        // its team everywhere below.
        for (const auto& unit : script.atkarmy()) enter(unit, 1);
        for (const auto& unit : script.defarmy()) enter(unit, -1);
        if (!script.atkbuffinfo().empty()) seen.insert("bond");
        seen.insert(script.battleresult() == 0 ? "victory" : "defeat");
        for (const MsgBattleFrame& frame : script.movies()) {
            // Looking up an unknown slot creates it with 0, so a missing actor fails just as a
            // dead one does.
            EXPECT_GT(hp[frame.atkslot()], 0) << "the actor is missing or dead";
            EXPECT_LT(frame.round(), script.totalround());
            seen.insert("action " + std::to_string(frame.action()));
            // Only action 0 changes the state; the other actions are merely noted as seen.
            if (frame.action() == 0) attack(frame);
        }
    }

    std::map<int, int> hp;
    std::set<std::string> seen;

private:
    void enter(const MsgBattleArmyInfo& unit, int sign) {
        EXPECT_THAT(unit.slotpos() * sign, testing::AllOf(testing::Ge(1), testing::Le(9)));
        // emplace() reports false if the slot is already taken, so two units cannot share one.
        EXPECT_TRUE(hp.emplace(unit.slotpos(), unit.hp()).second);
        m_maxHp[unit.slotpos()] = unit.hpmax();
    }

    void attack(const MsgBattleFrame& frame) {
        // Endings come first: a stun that ends in this frame no longer bars its holder from
        // acting. erase() gives 0 for an effect that the unit does not have, which fails the
        // check.
        for (const auto& end : frame.removestatus()) EXPECT_TRUE(m_statuses.erase({end.id(), end.value()}));
        for (const auto& end : frame.removebuffs()) EXPECT_TRUE(m_buffs.erase({end.id(), end.value()}));
        EXPECT_FALSE(m_statuses.contains({frame.atkslot(), BATTLE_STATUS_STUNNED}));

        const Talent* skill = serverData().battle().talent(frame.atkskill(), 1);
        // Skill -1 is the plain attack, and any other id must be a known talent.
        EXPECT_EQ(skill == nullptr, frame.atkskill() == -1);
        EXPECT_FALSE(skill && m_statuses.contains({frame.atkslot(), BATTLE_STATUS_SILENCED}));
        EXPECT_FALSE(frame.atkinfo().empty());
        // An area skill spreads its damage over four ticks, other attacks land in one.
        for (const MsgBattleAtkInfo& each : frame.atkinfo()) hit(each, skill && skill->isArea ? 4 : 1);
        for (const MsgBattleBuffInfo& buff : frame.buffinfo()) {
            for (const int slot : buff.slot()) m_buffs.insert({slot, buff.orgid()});
            seen.insert(buff.attrs(0).value() > 0 ? "buff" : "debuff");
        }
        followRage(frame, skill && skill->isSuper);
        seen.insert("move " + std::to_string(frame.atkposition()));
        if (skill) seen.insert(skill->isSuper ? "super" : skill->isArea ? "area" : "skill");
        if (!frame.removebuffs().empty()) seen.insert("buff ends");
        if (!frame.talentcds().empty()) seen.insert("beans");
    }

    void hit(const MsgBattleAtkInfo& hit, int ticks) {
        int& left = hp[hit.tgtslot()];
        EXPECT_GT(left, 0) << "the target is missing or dead";
        for (int tick = 0; tick < ticks; ++tick) {
            // Damage is negative and healing positive. Each tick drops the fraction, so the number
            // of ticks matters: 100 health with -10 in one tick leaves 90, but in four ticks of
            // -2.5 it goes 97, 94, 91, 88. The clamp keeps health between 0 and the unit's
            // maximum.
            left = std::clamp(static_cast<int>(left + 1.0f * hit.damage() / ticks), 0, m_maxHp[hit.tgtslot()]);
        }
        for (const int status : hit.tgtstatus()) {
            m_statuses.insert({hit.tgtslot(), status});
            seen.insert(status == BATTLE_STATUS_STUNNED ? "stun" : "silence");
        }
        seen.insert(hit.hit() != 1 ? "miss" : hit.critical() ? "critical" : hit.parry() ? "parry" : "hit");
        if (hit.damage() > 0) seen.insert("heal");
        if (hit.isrestrict()) seen.insert("element");
    }

    void followRage(const MsgBattleFrame& frame, bool isSuper) {
        int& rage = m_rage[frame.atkslot() > 0];
        // A super needs exactly 100 rage and empties it before the gains of the frame are added;
        // other attacks leave it alone. So 100 with a gain of 20 becomes 20 after a super, and 90
        // with a gain of 25 stops at 100.
        EXPECT_TRUE(!isSuper || std::exchange(rage, 0) == 100);
        for (const MsgBattleRageInfo& gain : frame.rageinfo()) rage = std::min(rage + gain.rageadd(), 100);
        // Both teams are compared, so the rage of the team that did not act must stay unchanged.
        EXPECT_EQ(frame.defteamrage(), m_rage[0]);
        EXPECT_EQ(frame.atkteamrage(), m_rage[1]);
    }

    std::map<int, int> m_maxHp;
    std::set<std::pair<int, int>> m_statuses;
    std::set<std::pair<int, int>> m_buffs;
    // Defenders at index 0, attackers at 1, which is what "slot > 0" gives as an index.
    std::array<int, 2> m_rage;
};

TEST(Battle, TheScriptLeadsTheClientToTheServersOutcome) {
    for (std::uint32_t seed = 0; seed < 120; ++seed) {
        SCOPED_TRACE(seed);
        const Battle battle = sampleBattle(seed);
        EXPECT_EQ(Replay(battle.script).hp, battle.hpLeft);
        const bool foeStands =
            std::ranges::any_of(battle.hpLeft, [](auto unit) { return unit.first < 0 && unit.second; });
        // Victory means that no defender is left with health; attackers who merely survive have
        // not won.
        EXPECT_EQ(battle.isWon(), !foeStands);
    }
}

TEST(Battle, TheFirstSamplesShowEverything) {
    std::set<std::string> seen;
    // Shows that the samples really reach each branch of the replay, whose checks would otherwise
    // pass without being run.
    for (std::uint32_t seed = 0; seed < 20; ++seed) seen.merge(Replay(sampleBattle(seed).script).seen);
    EXPECT_THAT(seen,
                testing::IsSupersetOf({"action 0", "action 1", "action 2", "move 0",    "move 1",  "move 2", "move 3",
                                       "hit",      "miss",     "parry",    "critical",  "element", "heal",   "stun",
                                       "silence",  "buff",     "debuff",   "buff ends", "bond",    "beans",  "skill",
                                       "area",     "super",    "victory",  "defeat"}));
}

TEST(Battle, ASeedAlwaysGivesTheSameBattle) {
    EXPECT_EQ(sampleBattle(7).script.SerializeAsString(), sampleBattle(7).script.SerializeAsString());
}

TEST(Battle, AttackersWhoRunOutOfRoundsLose) {
    const BattleData& data = serverData().battle();
    Army army;
    army.fighters = {wildFighter(*data.monster(205), 1, 5, data)};
    // Both sides get this same army, with far too much health for anyone to fall before the rounds
    // run out.
    army.fighters[0].values[Attribute::Hp] = 1'000'000;
    const Battle battle = fight(army, army, 1);
    EXPECT_FALSE(battle.isWon());
    // Rounds count from 0, so the last frame of a battle of N rounds is in round N - 1.
    EXPECT_EQ(battle.script.movies().rbegin()->round() + 1, battle.script.totalround());
}

TEST(Battle, TheTwoFirstBattlesAddUp) {
    std::vector<int> dragonHp;
    Database(packageDir() / "data.db").forEach("SELECT protoBytes FROM BattleSimulate ORDER BY id", [&](auto& row) {
        MsgBattleInit script;
        ASSERT_TRUE(script.ParseFromString(row.bytes(0)));
        dragonHp.push_back(Replay(script).hp[-5]);
    });
    // Slot -5 must survive the first script and fall in the second. The matcher also requires
    // exactly two stored scripts.
    EXPECT_THAT(dragonHp, testing::ElementsAre(testing::Gt(0), 0));
}

}  // namespace
}  // namespace qan::test
