// The roles that the server plays, so that every list fills and every feature can be played alone. What they do
// follows the server's seed, their ids and their turns, so that a world with the same seed does the same again.

#include "game/ServerPlayers.h"

#include <random>
#include <set>

#include "PBChat.pb.h"
#include "game/Call.h"
#include "game/Units.h"
#include "rules/Worlds.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr std::array kAnswers = {"Hello there!", "Good luck on your way.", "See you in the arena.", "Well met!"};

/// Between two turns of a server player, in seconds.
constexpr int kShortestWait = 10 * 60;
constexpr int kLongestWait = 40 * 60;
/// Coins that a turn of training brings.
constexpr int kLeastEarned = 10;
constexpr int kMostEarned = 200;
constexpr int kLowestLevel = 8;
constexpr int kHighestLevel = 30;
constexpr int kPetsInTeam = 4;
constexpr int kFightingKinds = 24;
constexpr int kFirstGear = 100;
constexpr int kGearParts = 8;
constexpr int kHeroPlace = 4;
constexpr int kSecondsInDay = 24 * 60 * 60;

/// The same for the same seed, role and turn.
std::mt19937 chanceOf(const Realm& realm, int roleId, int turn) {
    std::seed_seq seed{realm.seed, static_cast<std::uint32_t>(roleId), static_cast<std::uint32_t>(turn)};
    return std::mt19937(seed);
}

int draw(std::mt19937& chance, int low, int high) {
    return std::uniform_int_distribution(low, high)(chance);
}

/// Beginners meet players of the levels that the stages ahead of them ask for. On a world whose roles start strong,
/// as the veterans' does, the players stand as far around that start, so that some are weaker and some stronger.
int levelOf(int startingLevel, std::mt19937& chance) {
    if (startingLevel < kLowestLevel) return draw(chance, kLowestLevel, kHighestLevel);
    constexpr int kAround = (kHighestLevel - kLowestLevel) / 2;
    return draw(chance, std::max(1, startingLevel - kAround), std::min(kHeroLevelCap, startingLevel + kAround));
}

/// A team from the database: a level, pets of kinds and qualities that the chance picks, standing in the open slots,
/// and gear on the hero.
void furnish(Call& call, std::mt19937& chance) {
    Player player = call.player();
    Snapshot& hero = *player.role().mutable_snapshot();
    hero.set_level(levelOf(hero.level(), chance));
    updateHero(hero);
    std::vector<int> openSlots;
    for (int slot = 0; slot < hero.formations(0).petid_size(); ++slot) {
        if (slot != kHeroPlace && hero.formations(0).petid(slot) == kEmptySlot) openSlots.push_back(slot);
    }
    for (int count = 0; count < kPetsInTeam && count < std::ssize(openSlots); ++count) {
        const int kind = draw(chance, 1, kFightingKinds);
        if (!call.data().petKind(kind)) continue;
        const PetData* pet = player.addPet(kind, draw(chance, QUALITY_GREEN, QUALITY_PURPLE), hero.level());
        if (pet) player.placePet(pet->id(), openSlots[count]);
    }
    const int tier = 1 + hero.level() / (kHighestLevel / 2);
    for (int part = 0; part < kGearParts; ++part) {
        const int id = kFirstGear * tier + part;
        if (!call.data().item(id)) continue;
        player.addItem(id);
        player.putOnEquipment(kHeroOwner, part, player.snapshot().bagitems().rbegin()->identifyid());
    }
}

std::int64_t nextTurn(Call& call, std::mt19937& chance) {
    return call.now() + draw(chance, kShortestWait, kLongestWait);
}

void makeServerPlayer(Realm& realm, std::int32_t world, int number) {
    Role& role = realm.file.addRole(-(number + 1), world);
    const int id = role.snapshot().id();
    role.mutable_snapshot()->set_name(kServerPlayerNames[number % kServerPlayerNames.size()]);
    role.mutable_snapshot()->set_gender(number % 2 == 0 ? GENDER_MALE : GENDER_FEMALE);
    role.mutable_server_player()->set_number(number);

    const Request none;
    Call call(realm, {.world = world, .roleId = id}, none);
    call.announce(Moment::RoleCreated);
    std::mt19937 chance = chanceOf(realm, id, 0);
    furnish(call, chance);
    call.announce(Moment::Changed);
    call.tables().addToRanks(world, id);
    call.setTimer(TimerKind::ServerPlayerActs, nextTurn(call, chance), id, world);
}

/// A line said by a server player, as the chat shows it.
MsgChatPush lineOf(const Player& player, std::int32_t destination, const std::string& text) {
    MsgChatPush line;
    line.set_src(player.snapshot().id());
    line.set_srcname(player.snapshot().name());
    line.set_dest(destination);
    line.set_msg(text);
    line.set_infoid(player.snapshot().id());
    line.set_infolevel(player.snapshot().level());
    return line;
}

/// Trains a while, and waits for its next turn. Rules of features hook this kind too, for the server players to
/// stand in the arena, talk in the world, find bosses and escort goddesses.
void takeTurn(Call& call, const Timer& timer) {
    if (!call.isServerPlayer(call.session().roleId)) return;
    Player player = call.player();
    ServerPlayerState& state = *player.role().mutable_server_player();
    state.set_turns(state.turns() + 1);
    std::mt19937 chance = chanceOf(call.realm(), call.session().roleId, state.turns());
    player.add(Purse::Money, draw(chance, kLeastEarned, kMostEarned));
    call.setTimer(TimerKind::ServerPlayerActs, nextTurn(call, chance), call.session().roleId, timer.world);
}

/// A private line to a server player gets an answer, to its sender alone.
void answer(Call& call, const Response& frame) {
    MsgChatPush heard;
    if (!heard.ParseFromString(frame.payload)) return;
    const int senderId = heard.infoid();
    if (heard.dest() == MSG_TYPE_WORLD || senderId == 0 || call.isServerPlayer(senderId)) return;
    const Role* sender = call.save().role(senderId);
    if (!sender) return;
    Player player = call.player();
    ServerPlayerState& state = *player.role().mutable_server_player();
    state.set_answers(state.answers() + 1);
    std::mt19937 chance = chanceOf(call.realm(), call.session().roleId, -state.answers());
    MsgChatPush line = lineOf(player, senderId, kAnswers[draw(chance, 0, kAnswers.size() - 1)]);
    line.set_destname(sender->snapshot().name());
    call.sayTo(senderId, line);
}

/// At each midnight of the world's clock; rules of the day hook this kind too.
void turnDay(Call& call, const Timer&) {
    call.setTimer(TimerKind::DayTurns, (call.today() + 1) * std::int64_t{kSecondsInDay}, 0);
}

}  // namespace

void peopleWorld(Realm& realm, std::int32_t world) {
    if (realm.file.roleOf(-1, world)) return;
    for (int number = 0; number < kServerPlayersPerWorld; ++number) makeServerPlayer(realm, world, number);
    WorldTables tables(realm.file);
    if (tables.timersOf(TimerKind::DayTurns, 0).empty()) {
        const std::int64_t midnight = (realm.calendar.today() + 1) * std::int64_t{kSecondsInDay};
        tables.addTimer({.due = midnight, .kind = TimerKind::DayTurns});
        realm.nextDue = std::min(realm.nextDue, midnight);
    }
    realm.serverPlayersMade = true;
}

bool peopleWorldsOfPlayers(Realm& realm) {
    for (const World& world : kWorlds) {
        if (realm.file.hasPlayersIn(world.id)) peopleWorld(realm, world.id);
    }
    const bool saved = realm.file.commit() != SaveFile::Outcome::Failed;
    realm.serverPlayersMade = false;
    realm.serverPlayers = serverPlayersIn(realm.file);
    realm.file.rollBack();  // Only read.
    return saved;
}

std::set<int> serverPlayersIn(SaveFile& file) {
    std::set<int> ids;
    for (const World& world : kWorlds) {
        for (int number = 0; number < kServerPlayersPerWorld; ++number) {
            if (const Role* role = file.roleOf(-(number + 1), world.id)) ids.insert(role->snapshot().id());
        }
    }
    return ids;
}

namespace {

/// The first role of a world brings the server's players of that world, in its own transaction.
void peopleTheWorld(Call& call) {
    if (!call.player().role().has_server_player()) peopleWorld(call.realm(), call.session().world);
}

}  // namespace

void addServerPlayerRules(RuleTable& rules) {
    rules.on(Moment::RoleCreated, peopleTheWorld);
    rules.onTimer(TimerKind::ServerPlayerActs, takeTurn);
    rules.onTimer(TimerKind::DayTurns, turnDay);
    rules.onHeard(kChatPush, answer);
}

}  // namespace qan::server
