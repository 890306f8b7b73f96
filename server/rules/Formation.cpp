// Who fights. Until the team's function opens the player has no screen to choose with, so the strongest pets on the
// bench take the empty slots and relieve those whom they outclass; from then on the player moves them, within the
// team's leadership, and the server tells which bonds the team forms.

#include <algorithm>
#include <limits>
#include <map>

#include "PBFormation.pb.h"
#include "PBPosture.pb.h"
#include "battle/Army.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// With the hero, five units.
constexpr int kMostPetsOnBattle = 4;
/// The hero's level at which the assassin's and the wizard's postures open, and the second super talent of each.
constexpr int kPostureLevels[] = {1, 10, 20};
constexpr int kSecondSuperTalentLevel = 15;

int postureLevel(int posture) {
    return posture >= 0 && posture < std::ssize(kPostureLevels) ? kPostureLevels[posture] : kHeroLevelCap;
}
/// In fighting power. An old friend does not make way for a newcomer who is only a little stronger.
constexpr int kOutclassBy = 80;

const PetData* strongestOnBench(const Snapshot& hero, const StaticData& data) {
    const PetData* strongest = nullptr;
    for (const PetData& pet : hero.petdata()) {
        const model::PBPetInfo* info = data.petInfo(pet.dataid(), pet.quality());
        const bool canFight = info && info->career() < protocol::CAREER_FOOD && !pet.onbattle();
        if (canFight && (!strongest || pet.fightpower() > strongest->fightpower())) strongest = &pet;
    }
    return strongest;
}

/// Which buffs the team's bonds give; the client lists them beside the formation.
void tellOfBonds(Call& call) {
    PBFormationFetterPush bonds;
    PBFormationFetter& team = *bonds.add_fetters();
    team.set_fmtidx(0);
    for (const Talent& buff : armyOf(call.player().snapshot(), call.data()).bonds) team.add_buffid(buff.id);
    call.push(kFetterPush, bonds);
}

void fillEmptySlots(Call& call) {
    Player player = call.player();
    if (player.isOpen(Function::Team)) return;
    const Snapshot& hero = player.snapshot();
    bool moved = false;
    for (int slot = 0; slot < hero.formations(0).petid_size(); ++slot) {
        if (hero.formations(0).petid(slot) != kEmptySlot) continue;
        if (std::ranges::count_if(hero.petdata(), &PetData::onbattle) >= kMostPetsOnBattle) break;
        const PetData* pet = strongestOnBench(hero, call.data());
        if (!pet) break;
        player.placePet(pet->id(), slot);
        moved = true;
    }
    if (moved) tellOfBonds(call);
}

void relieveTheWeakest(Call& call) {
    Player player = call.player();
    if (player.isOpen(Function::Team)) return;
    const auto& slots = player.snapshot().formations(0).petid();
    const auto strength = [&](int id) {
        const PetData* pet = player.findPet(id);
        return pet ? pet->fightpower() : std::numeric_limits<int>::max();
    };
    bool moved = false;
    while (const PetData* pet = strongestOnBench(player.snapshot(), call.data())) {
        const auto weakest = std::ranges::min_element(slots, {}, strength);
        if (pet->fightpower() - kOutclassBy <= strength(*weakest)) break;
        player.placePet(pet->id(), static_cast<int>(weakest - slots.begin()));
        moved = true;
    }
    if (moved) tellOfBonds(call);
}

/// The leadership that a pet takes, by its step of evolution.
int leadershipOf(const StaticData& data, const PetData& pet) {
    const model::ConfigData* step = data.petStep(pet.star(), pet.quality());
    return step ? step->goverforce() : 0;
}

/// The slots, counted from 0, whose values the move changes, with their new values; nothing when it is not allowed.
std::optional<std::map<int, int>> moveOf(const Snapshot& hero, const MsgFormationRequest& request) {
    const auto& slots = hero.formations(0).petid();
    const auto slotOf = [&](int value) {
        const auto found = std::ranges::find(slots, value);
        return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
    };
    const int unit = request.putid();
    const int from = slotOf(unit);
    std::map<int, int> changes;
    if (request.putslot() == -1) {
        if (unit == kHeroSlot || from < 0) return std::nullopt;
        changes[from] = kEmptySlot;
        return changes;
    }

    const int to = request.putslot() - 1;
    if (to < 0 || to >= slots.size() || slots[to] == kLockedSlot) return std::nullopt;
    if (from == to) return changes;
    if (from >= 0) {  // An exchange, or a move into an empty slot.
        changes[to] = unit;
        changes[from] = slots[to];
        return changes;
    }
    if (slots[to] == kHeroSlot) return std::nullopt;  // A pet from the bench does not push the hero out.
    changes[to] = unit;
    return changes;
}

/// Puts the player's choice into effect, or refuses it: the unit must be the hero or a pet that fights, and the team
/// may hold no more pets, nor more leadership, than it has.
Reply<MsgFormationResponse> setFormation(Call& call, const MsgFormationRequest& request) {
    Player player = call.player();
    const Snapshot& hero = player.snapshot();
    const PetData* pet = player.findPet(request.putid());
    const model::PBPetInfo* info = pet ? call.data().petInfo(pet->dataid(), pet->quality()) : nullptr;
    if (request.putid() != kHeroSlot && (!info || info->career() >= CAREER_FOOD))
        return call.refuse("Only the hero and fighting pets stand in the team.");
    const std::optional<std::map<int, int>> changes = moveOf(hero, request);
    if (!changes) return call.refuse("That slot cannot take them.");

    std::vector<int> team(hero.formations(0).petid().begin(), hero.formations(0).petid().end());
    for (const auto& [slot, value] : *changes) team[slot] = value;
    int pets = 0;
    int leadership = 0;
    for (int value : team) {
        const PetData* member = value >= 0 ? player.findPet(value) : nullptr;
        if (!member) continue;
        ++pets;
        leadership += leadershipOf(call.data(), *member);
    }
    if (pets > kMostPetsOnBattle) return call.refuse("The team has room for four pets beside the hero.");
    if (leadership > hero.goverforce()) return call.refuse("The team needs more leadership than the hero has.");

    MsgFormationResponse reply;
    reply.set_formationidx(0);
    FormationData& formation = *player.role().mutable_snapshot()->mutable_formations(0);
    for (const auto& [slot, value] : *changes) formation.set_petid(slot, value);
    for (PetData& each : *player.role().mutable_snapshot()->mutable_petdata())
        each.set_onbattle(std::ranges::count(team, each.id()) > 0);
    for (const auto& [slot, value] : *changes) {
        PBAttribute& unit = *reply.add_unit();
        unit.set_id(slot + 1);
        unit.set_value(value);
    }
    call.followReply();
    tellOfBonds(call);
    return reply;
}

/// The super talent chosen for a posture makes that posture the hero's own.
Reply<MsgPostureSetResponse> setPosture(Call& call, const MsgPostureSetRequest& request) {
    Player player = call.player();
    auto& postures = *player.role().mutable_snapshot()->mutable_posturedata();
    const auto posture = std::ranges::find(postures, request.postureid(), &PostureData::id);
    if (posture == postures.end() || !posture->open()) return call.refuse("That posture is not open yet.");
    const auto talent = std::ranges::find(posture->supertalent(), request.supertalentid(), &TalentData::id);
    if (talent == posture->supertalent().end() || !talent->open())
        return call.refuse(talent == posture->supertalent().end() ? "That talent is not of this posture."
                                                                  : talent->opencondition());
    for (PostureData& each : postures) each.set_current(false);
    posture->set_current(true);
    posture->set_supertalentid(request.supertalentid());
    MsgPostureSetResponse reply;
    reply.set_result(true);
    return reply;
}

/// Postures and the second super talent of each open as the hero grows.
void openPostures(Call& call) {
    Player player = call.player();
    const int level = player.snapshot().level();
    const auto opensMore = [level](const PostureData& posture) {
        const bool opens = !posture.open() && level >= postureLevel(posture.id());
        return opens ||
               ((posture.open() || opens) && level >= kSecondSuperTalentLevel &&
                std::ranges::any_of(posture.supertalent(), [](const TalentData& talent) { return !talent.open(); }));
    };
    // Most requests open nothing, and leave the role as it was.
    if (std::ranges::none_of(player.snapshot().posturedata(), opensMore)) return;
    for (PostureData& posture : *player.role().mutable_snapshot()->mutable_posturedata()) {
        MsgPostureOpenPush opened;
        opened.set_postureid(posture.id());
        bool changed = false;
        if (!posture.open() && level >= postureLevel(posture.id())) {
            posture.set_open(true);
            changed = true;
        }
        for (TalentData& talent : *posture.mutable_supertalent()) {
            if (!posture.open() || talent.open() || level < kSecondSuperTalentLevel) continue;
            talent.set_open(true);
            opened.set_talentopenid(talent.id());
            changed = true;
        }
        if (changed) call.push(kPostureOpenPush, opened);
    }
}

}  // namespace

void addFormationRules(RuleTable& rules) {
    rules.add(kSetFormation, setFormation);
    rules.add(kPostureSet, setPosture);
    rules.on(Moment::Changed, fillEmptySlots);
    rules.on(Moment::Changed, relieveTheWeakest);
    rules.on(Moment::Changed, openPostures);
    rules.on(Moment::LoggedIn, tellOfBonds);
}

}  // namespace qan::server
