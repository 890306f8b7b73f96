// The goddess escort: a role calls a goddess, escorts her across the world's map for her pay, and may rob the goddesses
// that others escort by beating their teams. The goddesses under way are the world's, in its table, each ended by a
// timer of the world; the server's own players escort goddesses too.

#include <algorithm>
#include <limits>
#include <random>

#include "PBEscort.pb.h"
#include "battle/Army.h"
#include "battle/Simulator.h"
#include "game/Call.h"
#include "rules/Mail.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kEscortsPerDay = 3;
constexpr int kRobberiesPerDay = 5;
constexpr int kCallPrice = 1000;  ///< Coins, to call another goddess.
constexpr int kBestPrice = 20;    ///< Diamonds, to call the best one.
/// The map shows at most this many goddesses, those that arrive first.
constexpr std::size_t kGoddessesShown = 30;
constexpr int kSecondsInDay = 24 * 60 * 60;
/// Tells a server player's escorts from the other things that it does on a turn.
constexpr std::uint32_t kEscortSalt = 62;

using Goddess = StaticData::Goddess;

const Goddess* goddessOf(const Call& call, int quality) {
    const auto& goddesses = call.data().goddesses();
    if (quality < 0 || quality >= std::ssize(goddesses)) return nullptr;
    return &goddesses[quality];
}

int bestQuality(const Call& call) {
    return static_cast<int>(call.data().goddesses().size()) - 1;
}

/// A goddess by the weights of the database, for a pick from 1 to their sum.
int goddessAt(const Call& call, int pick) {
    for (const Goddess& goddess : call.data().goddesses()) {
        pick -= goddess.weight;
        if (pick <= 0) return goddess.quality;
    }
    return 0;
}

int totalWeight(const Call& call) {
    int total = 0;
    for (const Goddess& goddess : call.data().goddesses()) total += goddess.weight;
    return std::max(total, 1);
}

int callGoddess(Call& call) {
    return goddessAt(call, call.random(1, totalWeight(call)));
}

/// The role's counts, started over on a new day.
EscortState& stateOf(Call& call, Player& player) {
    EscortState& state = *player.role().mutable_escort();
    const int today = static_cast<int>(call.now() / kSecondsInDay);
    if (state.day() != today) {
        state.set_day(today);
        state.set_escorts(0);
        state.set_robberies(0);
    }
    return state;
}

/// The escort is closed to a role until its function opens; a request made before that is refused.
bool mayEscort(Call& call, const Player& player) {
    if (player.isOpen(Function::Escort)) return true;
    call.refuse("The goddess escort opens after stage 2-3.");
    return false;
}

PBGoddessInfo goddessIn(const Escort& escort, std::int64_t now) {
    PBGoddessInfo goddess;
    goddess.ParseFromString(escort.body);
    const std::int64_t left = std::clamp<std::int64_t>(escort.endsAt - now, 0, goddess.totaltime());
    goddess.set_lefttime(static_cast<int>(left));
    return goddess;
}

MsgEscortInitResponse stateFor(Call& call, Player& player) {
    const EscortState& state = stateOf(call, player);
    MsgEscortInitResponse reply;
    reply.set_escortcount(state.escorts());
    reply.set_robcount(state.robberies());
    WorldTables tables = call.tables();
    for (const Escort& escort : tables.escortsOf(call.session().world)) {
        if (escort.endsAt <= call.now()) continue;  // Her timer is about to fire.
        if (std::cmp_greater_equal(reply.goddesses_size(), kGoddessesShown)) break;
        *reply.add_goddesses() = goddessIn(escort, call.now());
    }
    if (const auto own = tables.escortOf(player.snapshot().id()); own && own->endsAt > call.now())
        reply.set_escortcd(static_cast<int>(own->endsAt - call.now()));
    else
        reply.set_escortcd(0);
    return reply;
}

void tellState(Call& call, const MsgEscortInitRequest&) {
    Player player = call.player();
    if (mayEscort(call, player)) call.push(kEscortInitPush, stateFor(call, player));
}

/// Whether the world's clock ends the escort. A server player's ends on its next turn after her time has run.
enum class Ends { ByTimer, OnTurn };

/// Sets the goddess of the given quality out from the role, to arrive when `left` seconds of her time have run.
PBGoddessInfo setOut(Call& call, Player& player, const Goddess& kind, int left, Ends ends = Ends::ByTimer) {
    PBGoddessInfo goddess;
    goddess.set_ownerpid(player.snapshot().id());
    goddess.set_ownername(player.snapshot().name());
    goddess.set_ownerlevel(player.snapshot().level());
    goddess.set_quality(kind.quality);
    goddess.set_maxmoney(kind.money);
    goddess.set_curmoney(kind.money);
    goddess.set_robmoney(kind.money * kind.robShare / 100);
    goddess.set_canrobbedtime(kind.robberies);
    goddess.set_robbed(false);
    goddess.set_totaltime(kind.seconds);
    goddess.set_lefttime(left);
    const std::int64_t endsAt = call.now() + left;
    call.tables().putEscort({.roleId = player.snapshot().id(),
                             .world = call.session().world,
                             .endsAt = endsAt,
                             .body = goddess.SerializeAsString()});
    if (ends == Ends::ByTimer)
        call.setTimer(TimerKind::EscortEnds, endsAt, player.snapshot().id(), call.session().world);
    return goddess;
}

bool isEscorting(Call& call, const Player& player) {
    return call.tables().escortOf(player.snapshot().id()).has_value();
}

Reply<MsgGoddessesRefreshResponse> callGoddesses(Call& call, const MsgGoddessesRefreshRequest& request) {
    Player player = call.player();
    if (!mayEscort(call, player)) return std::nullopt;
    EscortState& state = stateOf(call, player);
    MsgGoddessesRefreshResponse reply;
    reply.set_result(true);
    const auto refuse = [&](const char* why) {
        reply.set_result(false);
        reply.set_msg(why);
    };
    if (!goddessOf(call, state.quality())) state.set_quality(callGoddess(call));
    if (isEscorting(call, player)) {
        refuse("Your goddess is still on her way.");
    } else if (request.tobest()) {
        if (state.quality() == bestQuality(call))
            refuse("The best goddess has come already.");
        else if (!player.spend(Purse::Diamonds, kBestPrice))
            refuse("You need 20 diamonds to call the best goddess.");
        else
            state.set_quality(bestQuality(call));
    } else if (!request.open()) {
        if (!player.spend(Purse::Money, kCallPrice))
            refuse("You need 1000 coins to call another goddess.");
        else
            state.set_quality(callGoddess(call));
    }
    // The client reads these also from a refusal: the goddess whom it stops on, and the pay of each.
    reply.set_quality(state.quality());
    for (const Goddess& goddess : call.data().goddesses()) reply.add_money(goddess.money);
    reply.set_escorttime(goddessOf(call, state.quality())->seconds);
    return reply;
}

Reply<MsgEscortStartResponse> startEscort(Call& call, const MsgEscortStartRequest&) {
    Player player = call.player();
    if (!mayEscort(call, player)) return std::nullopt;
    EscortState& state = stateOf(call, player);
    MsgEscortStartResponse reply;
    reply.set_result(false);
    if (isEscorting(call, player)) {
        reply.set_msg("Your goddess is still on her way.");
        return reply;
    }
    if (state.escorts() >= kEscortsPerDay) {
        reply.set_msg("You have escorted three goddesses today. Come back tomorrow.");
        return reply;
    }
    const Goddess* kind = goddessOf(call, state.quality());
    if (!kind) kind = goddessOf(call, callGoddess(call));
    *reply.mutable_goddess() = setOut(call, player, *kind, kind->seconds);
    state.set_escorts(state.escorts() + 1);
    state.set_quality(-1);
    reply.set_result(true);
    reply.set_msg("Your goddess sets out.");
    return reply;
}

Reply<MsgEscortRobResponse> rob(Call& call, const MsgEscortRobRequest& request) {
    Player player = call.player();
    if (!mayEscort(call, player)) return std::nullopt;
    EscortState& state = stateOf(call, player);
    MsgEscortRobResponse reply;
    reply.set_result(false);
    reply.set_robcount(state.robberies());
    WorldTables tables = call.tables();
    std::optional<Escort> escort = tables.escortOf(request.targetpid());
    if (request.targetpid() == player.snapshot().id()) {
        reply.set_msg("You cannot rob your own goddess.");
    } else if (!escort || escort->world != call.session().world || escort->endsAt <= call.now()) {
        reply.set_msg("That goddess has arrived already.");
    } else if (state.robberies() >= kRobberiesPerDay) {
        reply.set_msg("You have no robberies left today.");
    } else if (goddessIn(*escort, call.now()).canrobbedtime() <= 0) {
        reply.set_msg("She has been robbed enough on her way.");
    }
    if (!reply.msg().empty()) return reply;

    std::optional<Player> owner = call.otherPlayer(request.targetpid(), Call::Reach::ServerPlayersToo);
    if (!owner) return std::nullopt;
    PBGoddessInfo goddess = goddessIn(*escort, call.now());
    const Battle battle = fight(armyOf(player.snapshot(), call.data()), armyOf(owner->snapshot(), call.data()),
                                call.random(0, std::numeric_limits<int>::max()));
    state.set_robberies(state.robberies() + 1);
    reply.set_result(true);
    reply.set_robcount(state.robberies());
    *reply.mutable_battle() = battle.script;
    if (!battle.isWon()) {
        reply.set_money(0);
        reply.set_msg("Her guards have driven you off.");
        return reply;
    }
    const int taken = std::min(goddess.robmoney(), goddess.curmoney());
    player.add(Purse::Money, taken);
    goddess.set_curmoney(goddess.curmoney() - taken);
    goddess.set_canrobbedtime(goddess.canrobbedtime() - 1);
    goddess.set_robbed(true);
    goddess.clear_lefttime();
    escort->body = goddess.SerializeAsString();
    tables.putEscort(*escort);
    EscortState& owners = *owner->role().mutable_escort();
    owners.set_lost_to_robbers(owners.lost_to_robbers() + taken);
    if (!call.isServerPlayer(request.targetpid())) {
        sendMail(call, request.targetpid(),
                 player.snapshot().name() + " robbed your goddess of " + std::to_string(taken) + " coins.");
        call.pushTo(request.targetpid(), kEscortInitPush, stateFor(call, *owner));
    }
    reply.set_money(taken);
    reply.set_msg("You have robbed her of " + std::to_string(taken) + " coins.");
    return reply;
}

void leave(Call&, const MsgEscortExitRequest&) {
    // The map asks for the state again each time it opens, so nothing is kept of who watches it.
}

/// The goddess of the role arrives, if her time has run: her pay, less what robbers took, waits in her escort's mail;
/// a server player takes it at once.
void arrive(Call& call, int roleId) {
    WorldTables tables = call.tables();
    const std::optional<Escort> escort = tables.escortOf(roleId);
    if (!escort || escort->endsAt > call.now()) return;
    tables.removeEscort(escort->roleId);
    const PBGoddessInfo goddess = goddessIn(*escort, call.now());
    Player player = call.player();
    if (call.isServerPlayer(escort->roleId)) {
        player.add(Purse::Money, goddess.curmoney());
        return;
    }
    const std::string robbed =
        goddess.robbed()
            ? " Robbers took " + std::to_string(goddess.maxmoney() - goddess.curmoney()) + " coins on her way."
            : "";
    sendMailPrize(call, roleId, "Goddess escorted", "Your goddess has arrived safely." + robbed, goddess.curmoney(), 0);
    call.push(kEscortInitPush, stateFor(call, player));
}

void arriveOnTime(Call& call, const Timer& timer) {
    arrive(call, static_cast<int>(timer.subject));
}

/// A server player sets a goddess out whenever it has none on the way. Its escorts end on its own turns, which the
/// world's clock keeps already.
void escortByServerPlayer(Call& call) {
    if (!call.isServerPlayer(call.session().roleId) && !call.player().role().has_server_player()) return;
    Player player = call.player();
    if (isEscorting(call, player)) return;
    // What it does follows the world's seed, its id and its turn, and takes nothing of the chance that the requests
    // draw from. They set out at different times, so that their goddesses spread over the map, each some way from
    // where a player's starts.
    std::seed_seq seed{call.realm().seed, static_cast<std::uint32_t>(player.snapshot().id()),
                       static_cast<std::uint32_t>(player.role().server_player().turns()), kEscortSalt};
    std::mt19937 chance(seed);
    // Each escorts goddesses of a kind of its own, so that the map shows them apart.
    const int kinds = std::max(bestQuality(call) + 1, 1);
    const Goddess* kind = goddessOf(call, player.snapshot().id() % kinds);
    if (!kind) return;
    const int left =
        std::uniform_int_distribution(std::max(1, kind->seconds / 5), std::max(1, kind->seconds * 9 / 10))(chance);
    setOut(call, player, *kind, left, Ends::OnTurn);
}

void escortOnTurn(Call& call, const Timer&) {
    if (!call.isServerPlayer(call.session().roleId)) return;
    arrive(call, call.session().roleId);
    escortByServerPlayer(call);
}

}  // namespace

void addEscortRules(RuleTable& rules) {
    rules.add(kEscortInit, tellState);
    rules.add(kGoddessesRefresh, callGoddesses);
    rules.add(kEscortStart, startEscort);
    rules.add(kEscortRob, rob);
    rules.add(kEscortExit, leave);
    rules.on(Moment::RoleCreated, escortByServerPlayer);
    rules.onTimer(TimerKind::EscortEnds, arriveOnTime);
    rules.onTimer(TimerKind::ServerPlayerActs, escortOnTurn);
}

}  // namespace qan::server
