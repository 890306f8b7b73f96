// From a chosen world to a playing role: game login, names, role creation, the snapshot and the heartbeat.

#include <algorithm>
#include <array>

#include "PBAccountCenter.pb.h"
#include "campaign/Progress.h"
#include "game/Call.h"
#include "rules/Rules.h"
#include "rules/Worlds.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kHasRole = 0;
constexpr int kNeedsRole = 1;
constexpr int kRefused = -1;
/// Leads a role that has not cleared the first stage from the town into it.
constexpr int kFirstStageGuide = 1;

/// As many characters as the client's name box takes.
constexpr int kLongestName = 6;
constexpr int kNumberedTries = 50;
constexpr std::array kBoysNames = {"Aldo", "Bram", "Corin", "Dario", "Emeric", "Fenn", "Hale", "Ivo", "Joren", "Tavi"};
constexpr std::array kGirlsNames = {"Anwen", "Bria", "Cleo",  "Della", "Elka",
                                    "Faye",  "Ilse", "Junia", "Mirel", "Nessa"};

bool isTaken(Call& call, const std::string& name) {
    return call.save().roleNamed(call.session().world, name) != nullptr;
}

/// One that no role of the world has, if it can be found.
std::string drawName(Call& call, GenderCfg gender) {
    const auto& names = gender == GENDER_FEMALE ? kGirlsNames : kBoysNames;
    const std::size_t first = call.random(0, static_cast<int>(names.size()) - 1);
    for (std::size_t next = 0; next < names.size(); ++next) {
        const std::string name = names[(first + next) % names.size()];
        if (!isTaken(call, name)) return name;
    }
    // Every name of the list is taken: part of one, with a number.
    std::string name;
    for (int tries = 0; tries < kNumberedTries && (name.empty() || isTaken(call, name)); ++tries) {
        name = std::string(names[first]).substr(0, kLongestName - 2) + std::to_string(call.random(10, 99));
    }
    return name;
}

bool isFitName(const std::string& name) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    return name.find_first_not_of(' ') != std::string::npos && name.size() <= 4 * kLongestName &&
           std::ranges::count_if(name, startsCharacter) <= kLongestName && std::ranges::none_of(name, isControl);
}

const Role* findRole(Call& call) {
    return call.save().roleOf(call.session().accountId, call.session().world);
}

void addRole(Call& call, const std::string& name, bool girl) {
    Role& role = call.save().addRole(call.session().accountId, call.session().world);
    role.mutable_snapshot()->set_name(name);
    role.mutable_snapshot()->set_gender(girl ? GENDER_FEMALE : GENDER_MALE);

    call.session().roleId = role.snapshot().id();
    call.announce(Moment::RoleCreated);
    // The role plays, and hears of all this, only from its login on.
    call.session().roleId = 0;
    call.outbox().clear();
}

std::optional<std::string> reasonToRefuse(const Conditions& conditions, std::int32_t world) {
    if (std::ranges::count(kWorlds, world, &World::id) == 0) return "There is no such server.";
    const auto closed = conditions.closedWorlds.find(world);
    if (closed == conditions.closedWorlds.end()) return conditions.gameRefusal;
    return closed->second.empty() ? "This server is closed for maintenance." : closed->second;
}

Reply<MsgLoginGameResponse> logIntoGame(Call& call, const MsgLoginGameRequest& request) {
    const Account* account = call.save().accountWithKey(request.loginkey());
    std::optional<std::string> refusal = reasonToRefuse(call.realm().conditions, call.destination());
    if (!account) refusal = "Your login has expired. Please log in again.";

    MsgLoginGameResponse reply;
    if (refusal) {
        reply.set_code(kRefused);
        reply.set_msg(*refusal);
        return reply;
    }

    // A repeated login on a live link leaves the role playing, so that requests already on their way are served.
    Session& session = call.session();
    if (session.accountId != account->id() || session.world != call.destination()) {
        session = {.accountId = account->id(), .world = call.destination()};
    }
    const auto& ready = call.realm().conditions.readyRole;
    if (ready && ready->world == session.world && !findRole(call)) addRole(call, ready->name, ready->girl);
    const Role* role = findRole(call);
    reply.set_code(role ? kHasRole : kNeedsRole);
    reply.set_playername(role ? role->snapshot().name() : drawName(call, GENDER_MALE));
    return reply;
}

Reply<MsgRandomNameRespose> randomName(Call& call, const MsgRandomNameRequest& request) {
    MsgRandomNameRespose reply;
    reply.set_name(drawName(call, request.gender()));
    return reply;
}

/// Asked twice, it gives the role that it made the first time.
Reply<MsgCreatePlayerResponse> createRole(Call& call, const MsgCreatePlayerRequest& request) {
    if (!isFitName(request.name())) return call.refuse("Please choose a name of one to six characters.");
    if (!findRole(call)) {
        if (isTaken(call, request.name())) return call.refuse("This name is taken. Please choose another.");
        addRole(call, request.name(), request.gender() == GENDER_FEMALE);
    }

    const Snapshot& hero = findRole(call)->snapshot();
    MsgCreatePlayerResponse reply;
    reply.set_playerid(hero.id());
    reply.set_name(hero.name());
    return reply;
}

void makeLatestWorld(Account& account, std::int32_t world) {
    auto& worlds = *account.mutable_worlds();
    if (std::ranges::count(worlds, world) == 0) worlds.Add(world);
    const auto found = std::ranges::find(worlds, world);
    std::rotate(worlds.begin(), found, found + 1);
}

Reply<Snapshot> logRoleIn(Call& call, const MsgPlayerLoginRequest& request) {
    const Role* role = findRole(call);
    if (!role || role->snapshot().name() != request.name()) return std::nullopt;
    call.session().roleId = role->snapshot().id();
    call.realm().latestRoleId = role->snapshot().id();
    makeLatestWorld(*call.save().account(role->account_id()), role->world());

    call.announce(Moment::TimePassed);
    call.announce(Moment::Changed);
    call.outbox().clear();  // The snapshot says it all.
    Snapshot snapshot = role->snapshot();
    const Stage* firstStage = call.data().campaign().stage(1, 1);
    if (call.realm().conditions.tutorial && firstStage && Progress(call.player()).stars(*firstStage) == 0) {
        snapshot.set_guideid(kFirstStageGuide);
    }

    call.followReply();
    call.announce(Moment::LoggedIn);
    return snapshot;
}

/// It only lets time pass, as every request of a role does.
void heartbeat(Call&, const NoPayload&) {}

}  // namespace

void addLoginRules(RuleTable& rules) {
    rules.add(kLoginGame, logIntoGame, Access::Anyone);
    rules.add(kRandomName, randomName, Access::Account);
    rules.add(kCreatePlayer, createRole, Access::Account);
    rules.add(kPlayerLogin, logRoleIn, Access::Account);
    rules.add(kHeartbeat, heartbeat);
}

}  // namespace qan::server
