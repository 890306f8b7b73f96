/*
 * Fights a whole battle in one go and records it as a list of frames. run deploys both armies,
 * writes the opening lines and then lets the sides take turns; act picks a skill and its targets,
 * and strike changes their hp and statuses. What happens between frames gathers in m_next until
 * addFrame moves it into the next one. All chance comes from one Dice, so adding, dropping or
 * reordering a roll changes the battle that a seed gives.
 */
#include "battle/Simulator.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "battle/Hits.h"

namespace qan::server {
namespace {

using namespace protocol;

// The numbers are written into the frames as they are.
enum class Action { Attack = 0, Talk = 1, Subtitle = 2 };

constexpr int kRounds = 20;
constexpr int kFullRage = 100;
constexpr int kPlainAttack = -1;
/// A close skill that shakes the screen this much is a leap.
constexpr int kLeapShake = 2;
constexpr int kBuffPercent = 25;
// Counts the round of the cast: a buff from round 3 lasts through round 4, and beginRound ends it
// in round 5.
constexpr int kBuffRounds = 2;
constexpr const char* kBuffEffect = "ccbi/buff_up.ccbi";
constexpr const char* kDebuffEffect = "ccbi/buff_down.ccbi";

using Pairs = google::protobuf::RepeatedPtrField<PBAttribute>;
using Targets = std::vector<Combatant*>;

void addPair(Pairs& pairs, int id, int value) {
    PBAttribute& pair = *pairs.Add();
    pair.set_id(id);
    pair.set_value(value);
}

struct Side {
    std::vector<Combatant> units;
    int rage = 0;
    int superSkill = -1;

    // The pointers reach into units, so that vector must not grow while they are in use. The list
    // is a snapshot and keeps a unit that falls later, which is why putBuff checks again.
    Targets living() {
        Targets living;
        for (Combatant& unit : units) {
            if (unit.isAlive()) living.push_back(&unit);
        }
        return living;
    }

    int speed() const {
        int fastest = 0;
        for (const Combatant& unit : units) fastest = std::max(fastest, unit.value(Attribute::Speed));
        return fastest;
    }
};

// Compares shares, not points: 200 of 1000 is worse off than 30 of 100. The list must not be
// empty, and deploy keeps maxHp at 1 or more, so the division holds.
Combatant* mostHurt(const Targets& units) {
    return std::ranges::min(units, {}, [](const Combatant* unit) { return 1.0 * unit->hp / unit->maxHp(); });
}

/// Those who dash go for the weakest; the others take the nearest.
Combatant* chooseFoe(const Combatant& actor, const Targets& foes) {
    if (actor.fighter.move == Move::Dash) return std::ranges::min(foes, {}, &Combatant::hp);
    // The column decides before the row. From slot 2, a foe in slot -1 (column 0, one row off)
    // comes before one in slot -5 (column 1, same row); hp only breaks ties.
    return std::ranges::min(foes, {}, [&](const Combatant* foe) {
        return std::tuple(foe->column(), std::abs(foe->row() - actor.row()), foe->hp);
    });
}

Move moveFor(const Fighter& fighter, const Talent* skill) {
    if (!skill) return fighter.move;
    if (!skill->isClose) return Move::InPlace;
    if (skill->shake >= kLeapShake) return Move::Leap;
    // A close skill has to reach its target, so a fighter that otherwise stays in place walks up
    // for it.
    return fighter.move == Move::InPlace ? Move::WalkUp : fighter.move;
}

/// Fights one battle and writes its script.
class Simulator {
public:
    explicit Simulator(std::uint32_t seed) : m_dice(seed) {}

    Battle run(const Army& attackers, const Army& defenders) {
        m_attackers = deploy(attackers, 1, *m_script.mutable_atkarmy(), *m_script.mutable_atkbuffinfo());
        m_defenders = deploy(defenders, -1, *m_script.mutable_defarmy(), *m_script.mutable_defbuffinfo());
        m_script.set_totalround(kRounds);
        m_script.set_atkteamrage(m_attackers.rage);
        m_script.set_defteamrage(m_defenders.rage);
        m_script.set_atksuperskill(m_attackers.superSkill);
        m_script.set_defsuperskill(m_defenders.superSkill);

        introduce(defenders.caption, m_defenders);
        introduce(attackers.caption, m_attackers);
        // Only the fastest unit of each side counts, and a tie leaves the first turn to the
        // attackers.
        const bool ambushed = m_defenders.speed() > m_attackers.speed();
        Side& first = ambushed ? m_defenders : m_attackers;
        Side& second = ambushed ? m_attackers : m_defenders;
        // The increment also runs after the deciding round, so m_round ends as the number of
        // rounds fought: a win in round 0 gives 1, and an empty side gives 0.
        for (; m_round < kRounds && !isOver(); ++m_round) {
            beginRound();
            takeTurn(first, second);
            takeTurn(second, first);
        }
        return result();
    }

private:
    // Works on copies of the fighters and leaves the army as it was. The sign turns slot 5 into -5
    // for defenders, so a slot names one unit across both sides.
    Side deploy(const Army& army, int sign, auto& entries, auto& teamBuffs) {
        Side side{.units = {}, .rage = army.rage};
        for (Fighter fighter : army.fighters) {
            // Each bond builds on the value that the one before it left: two of 10 percent turn
            // 100 into 110 and then 121.
            for (const Talent& bond : army.bonds) fighter.raise(bond.attribute, bond.power);
            const int hp = std::max(fighter.values[Attribute::Hp], 1);
            // With a cost of 3 the roll below gives 0 to 2, and beginRound adds one bean before
            // the first turn. A start of 2 is thus ready in round 0, a start of 0 in round 2.
            const int beans = fighter.skill ? fighter.skill->beans : 0;
            MsgBattleArmyInfo& look = fighter.look;
            look.set_slotpos(sign * look.slotpos());
            look.set_hpmax(hp);
            look.set_hp(hp);
            look.set_talentcd(beans);
            *entries.Add() = look;
            if (fighter.superSkill) side.superSkill = fighter.superSkill->id;
            // A head start that differs by unit spreads the skills over the rounds.
            side.units.push_back({fighter, look.slotpos(), hp, m_dice.between(0, std::max(beans - 1, 0))});
        }
        for (const Talent& bond : army.bonds) {
            MsgBattleBuffInfo& buff = *teamBuffs.Add();
            buff.set_orgid(bond.id);
            addPair(*buff.mutable_attrs(), static_cast<int>(bond.attribute), bond.power);
            for (const Combatant& unit : side.units) buff.add_slot(unit.slot);
        }
        return side;
    }

    void introduce(const std::string& caption, const Side& side) {
        if (!caption.empty() && !side.units.empty()) addFrame(Action::Subtitle, side.units[0]).set_sentence(caption);
        for (const Combatant& unit : side.units) {
            if (!unit.fighter.greeting.empty()) addFrame(Action::Talk, unit).set_sentence(unit.fighter.greeting);
        }
    }

    bool isOver() { return m_attackers.living().empty() || m_defenders.living().empty(); }

    void beginRound() {
        // A round in which nobody could act wrote no frame, so its beans are still waiting here,
        // and the new counts replace them. Ended statuses and buffs stay, since the client has yet
        // to hear of them.
        m_next.clear_talentcds();
        for (Side* side : {&m_attackers, &m_defenders}) {
            for (Combatant* unit : side->living()) {
                if (unit->buff && unit->buff->lastRound < m_round) endBuff(*unit);
                if (!unit->fighter.skill) continue;
                // Beans stop at the cost of the skill, so waiting longer never saves up for two
                // uses.
                unit->beans = std::min(unit->beans + 1, unit->fighter.skill->beans);
                addPair(*m_next.mutable_talentcds(), unit->slot, unit->beans);
            }
        }
        // The client reads the beans only from the frame that opens the round, which may be a talk.
        if (m_round == 0 && !m_script.movies().empty()) {
            // The opening frames were written before any beans were counted, so the swap leaves
            // m_next with an empty list and the first attack does not repeat them.
            m_script.mutable_movies(0)->mutable_talentcds()->Swap(m_next.mutable_talentcds());
        }
    }

    void takeTurn(Side& side, Side& foes) {
        const int framesBefore = m_script.movies_size();
        for (Combatant& unit : side.units) {
            // The fight can end in the middle of a turn. Checking before each unit also guarantees
            // act at least one living foe.
            if (!unit.isAlive() || isOver()) continue;
            if (!unit.statuses.contains(BATTLE_STATUS_STUNNED)) act(unit, side, foes);
            // Statuses go even when a stun kept the unit from acting, so a stun costs one turn.
            for (const PBBattleStatus status : std::exchange(unit.statuses, {})) {
                addPair(*m_next.mutable_removestatus(), unit.slot, status);
            }
        }
        // The gain rides on the last frame of this turn; a side that wrote none gains nothing.
        if (m_script.movies_size() > framesBefore && !isOver()) gainRage(side, *m_script.mutable_movies()->rbegin());
    }

    /// Pays for the best skill that the unit can use now; null for a plain attack.
    static const Talent* spendOnSkill(Combatant& unit, Side& side) {
        const Fighter& fighter = unit.fighter;
        if (unit.statuses.contains(BATTLE_STATUS_SILENCED)) return nullptr;
        if (fighter.superSkill && side.rage >= kFullRage) {
            side.rage = 0;
            return &*fighter.superSkill;
        }
        if (!fighter.skill || unit.beans < fighter.skill->beans) return nullptr;
        // The unit itself is alive, so the list is never empty. If even the most hurt is at full
        // hp, a healer keeps its beans and attacks instead.
        const Combatant& patient = *mostHurt(side.living());
        if (fighter.skill->heals && patient.hp == patient.maxHp()) return nullptr;
        unit.beans = 0;
        return &*fighter.skill;
    }

    void act(Combatant& unit, Side& side, Side& foes) {
        // This comes before addFrame, so that the frame already shows the rage as spent.
        const Talent* skill = spendOnSkill(unit, side);
        const bool heals = skill && skill->heals;
        Targets targets = heals ? side.living() : foes.living();
        if (!skill || !skill->isArea) targets = {heals ? mostHurt(targets) : chooseFoe(unit, targets)};

        MsgBattleFrame& frame = addFrame(Action::Attack, unit);
        frame.set_atkskill(skill ? skill->id : kPlainAttack);
        frame.set_atkposition(static_cast<int>(moveFor(unit.fighter, skill)));
        for (Combatant* target : targets) *frame.add_atkinfo() = strike(unit, *target, skill, m_dice);
        // A zero attribute means that the skill leaves no buff.
        if (skill && skill->attribute != Attribute{}) putBuff(*skill, targets, frame);
    }

    void putBuff(const Talent& skill, const Targets& targets, MsgBattleFrame& frame) const {
        const int percent = skill.heals ? kBuffPercent : -kBuffPercent;
        MsgBattleBuffInfo buff;
        buff.set_orgid(skill.id);
        buff.set_effect(skill.heals ? kBuffEffect : kDebuffEffect);
        addPair(*buff.mutable_attrs(), static_cast<int>(skill.attribute), percent);
        for (Combatant* target : targets) {
            // A running buff is neither replaced nor prolonged.
            if (!target->isAlive() || target->buff) continue;
            target->buff = Combatant::Buff{skill.id, skill.attribute, percent, m_round + kBuffRounds - 1};
            buff.add_slot(target->slot);
        }
        if (!buff.slot().empty()) *frame.add_buffinfo() = buff;
    }

    void endBuff(Combatant& unit) {
        // The talent's id has to be noted before the reset drops it.
        addPair(*m_next.mutable_removebuffs(), unit.slot, unit.buff->talentId);
        unit.buff.reset();
    }

    /// The whole side gains at once, because every frame with a gain holds up the replay.
    void gainRage(Side& side, MsgBattleFrame& frame) {
        if (side.superSkill < 0 || side.rage >= kFullRage) return;
        for (const Combatant* unit : side.living()) {
            MsgBattleRageInfo& gain = *frame.add_rageinfo();
            gain.set_slot(unit->slot);
            gain.set_rageadd(unit->fighter.ragePerRound);
            gain.set_nature(unit->fighter.nature);
            // The cap applies to the side, not to the gains in the frame: from 90, two units with
            // 8 each report 8 and 8, while the rage goes to 98 and then 100.
            side.rage = std::min(side.rage + gain.rageadd(), kFullRage);
        }
        // addFrame stamped the frame with the rage before the gain, so it is written again.
        noteRage(frame);
    }

    MsgBattleFrame& addFrame(Action action, const Combatant& actor) {
        MsgBattleFrame& frame = *m_script.add_movies();
        // This overwrites the whole frame with what was waiting and leaves m_next blank, so every
        // other field must be set after it.
        frame = std::exchange(m_next, {});
        frame.set_action(static_cast<int>(action));
        frame.set_round(m_round);
        frame.set_atkslot(actor.slot);
        frame.set_atkskill(kPlainAttack);
        noteRage(frame);
        return frame;
    }

    void noteRage(MsgBattleFrame& frame) const {
        frame.set_atkteamrage(m_attackers.rage);
        frame.set_defteamrage(m_defenders.rage);
    }

    Battle result() {
        // Running out of rounds leaves defenders alive and so counts as 1, a loss for the
        // attackers.
        m_script.set_battleresult(m_defenders.living().empty() ? 0 : 1);
        // Moving the script out empties the simulator, which therefore serves for a single run.
        Battle battle{.script = std::move(m_script), .hpLeft = {}, .rounds = m_round, .attackerRage = m_attackers.rage};
        for (const Side* side : {&m_attackers, &m_defenders}) {
            for (const Combatant& unit : side->units) battle.hpLeft[unit.slot] = unit.hp;
        }
        return battle;
    }

    Dice m_dice;
    Side m_attackers;
    Side m_defenders;
    int m_round = 0;
    MsgBattleInit m_script;
    MsgBattleFrame m_next;  ///< Beans, and the ends of statuses and buffs, wait here for a frame to carry them.
};

}  // namespace

Battle fight(const Army& attackers, const Army& defenders, std::uint32_t seed) {
    return Simulator(seed).run(attackers, defenders);
}

}  // namespace qan::server
