// The arena: each role holds one place in its world's ranks, and may challenge a few of those ranked near it, the
// server's own players among them. A victory over a better-ranked role swaps the two places, in the request's
// transaction. Challenges are counted by the day; more can be bought, and a defeat makes the role wait a while.

#include "rules/Arena.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Commands.h"
#include "battle/Simulator.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

// Both the width of the nearest window in `nearestOpponents` and the number that `drawnOpponents`
// picks.
constexpr int kOpponentsOffered = 5;
/// How far up the ranks a refresh looks for opponents.
constexpr int kRefreshReach = 15;
constexpr int kTopTen = 10;
constexpr int kFreeChallenges = 5;
/// After a defeat, in seconds.
constexpr int kCoolDown = 10 * 60;
/// Challenges that may be bought each day, and so many more for each VIP level.
constexpr int kBuyableAtFirst = 2;
// With these two numbers a role of VIP level 3 may buy 2 + 2 * 3 = 8 challenges a day.
constexpr int kBuyablePerVipLevel = 2;
// The day's first bought challenge costs this, and each later one `kPriceStep` more: 20, 30, 40.
constexpr int kFirstPrice = 20;
constexpr int kPriceStep = 10;
constexpr int kWinPoints = 10;
constexpr int kLossPoints = 2;

// The role's saved arena state, with the day's counters begun anew when the saved day is not
// today. Points, wins, the cool-down and the opponents on offer outlast the day. The handlers
// fetch the state here before they read `fought`, `bought` or `beaten`, since otherwise
// yesterday's counts would still hold. The reference points into the player's role, so changes
// through it need no writing back.
ArenaState& stateOf(Player& player, const Call& call) {
    ArenaState& state = *player.role().mutable_arena();
    if (state.day() != call.today()) {
        state.set_day(call.today());
        state.set_fought(0);
        state.set_bought(0);
        state.clear_beaten();
    }
    return state;
}

int buyableOn(int vipLevel) {
    return kBuyableAtFirst + kBuyablePerVipLevel * vipLevel;
}

// Takes the number bought before this one, not counting it: after two purchases the next costs 20
// + 10 * 2 = 40.
int priceOf(int alreadyBought) {
    return kFirstPrice + kPriceStep * alreadyBought;
}

// Bought challenges add to the free ones: with 2 bought and 6 fought, 5 + 2 - 6 = 1 is left.
int challengesLeft(const ArenaState& state) {
    return std::max(0, kFreeChallenges + state.bought() - state.fought());
}

// Reckoned from the loser's level. The opponents' cards use the same sum, so the credit shown is
// the credit paid while that level stays the same.
int winCreditFor(int level) {
    return 20 + level;
}

// A level below 1 counts as 1, so a victory pays at least 100.
int winMoneyFor(int level) {
    return 100 * std::max(level, 1);
}

/// The nearest better-ranked roles first, then, when there are too few, those just behind: the asker's, or another
/// role's of its world.
std::vector<int> nearestOpponents(Call& call, int rank, std::optional<int> roleId = {}) {
    const std::int32_t world = call.session().world;
    const int self = roleId.value_or(call.session().roleId);
    std::vector<int> found;
    // From rank 10 this is 5, and ranks 5 to 9 are read. From rank 3 it stops at 1, and only ranks
    // 1 and 2 are ahead.
    const int first = std::max(1, rank - kOpponentsOffered);
    for (const int id : call.tables().ranks(world, first, rank - first)) found.push_back(id);
    // From rank 3, with two found ahead, ranks 4 to 6 fill the remaining three. In a small world
    // the list may still be shorter than five.
    if (std::ssize(found) < kOpponentsOffered) {
        for (const int id : call.tables().ranks(world, rank + 1, kOpponentsOffered - std::ssize(found))) {
            found.push_back(id);
        }
    }
    // Neither window includes `rank` itself, so this matters only when the role's place is not the
    // `rank` passed in.
    std::erase(found, self);
    return found;
}

/// A few of the better-ranked roles within reach, by chance, best first.
std::vector<int> drawnOpponents(Call& call, int rank) {
    const std::int32_t world = call.session().world;
    const int first = std::max(1, rank - kRefreshReach);
    std::vector<int> within = call.tables().ranks(world, first, rank - first);
    // From rank 6 or better at most five are ahead, so there is nothing to draw and the nearest
    // are offered. From rank 40 the draw is among ranks 25 to 39.
    if (std::ssize(within) <= kOpponentsOffered) return nearestOpponents(call, rank);
    std::vector<int> chosen;
    while (std::ssize(chosen) < kOpponentsOffered) {
        const int pick = call.random(0, static_cast<int>(within.size()) - 1);
        chosen.push_back(within[pick]);
        // A role once picked leaves the pool, so it cannot be offered twice, and the next draw's
        // range shrinks with it.
        within.erase(within.begin() + pick);
    }
    // The picks come out in random order. Each was read from the ranks, so each has a rank to
    // compare.
    std::ranges::sort(chosen, [&](int a, int b) { return call.tables().rankOf(a) < call.tables().rankOf(b); });
    return chosen;
}

/// Those beaten today stay beaten while they are on offer.
void offer(ArenaState& state, const std::vector<int>& opponents) {
    std::vector<int> beaten;
    for (const int id : state.beaten()) {
        if (std::ranges::count(opponents, id) > 0) beaten.push_back(id);
    }
    // The beaten to keep were copied out first, because clearing the state's list would lose them.
    state.clear_offered();
    state.clear_beaten();
    for (const int id : opponents) state.add_offered(id);
    for (const int id : beaten) state.add_beaten(id);
}

// A missing role gives an empty card, and a role without a place gets rank -1. Unlike
// `arenaRankOf`, this gives nobody a place, so showing a role does not change the ranks.
PvpDstInfo describe(Call& call, int roleId) {
    const Role* role = call.save().role(roleId);
    if (!role) return PvpDstInfo();
    const int rank = call.tables().rankOf(roleId).value_or(-1);
    return arenaPlayerOf(role->snapshot(), rank);
}

// Fills the price fields from what has been bought today. At VIP level 1 with one bought, three
// more may be bought: the next costs 30 and all three cost 30 + 40 + 50 = 120.
void fillPrices(MsgPvpInitResponse& reply, const Player& player, const ArenaState& state) {
    const int vip = player.snapshot().viplevel();
    const int canBuy = std::max(0, buyableOn(vip) - state.bought());
    reply.set_canbuytime(canBuy);
    reply.set_singletimeprice(priceOf(state.bought()));
    int total = 0;
    for (int next = 0; next < canBuy; ++next) total += priceOf(state.bought() + next);
    reply.set_totaltimeprice(total);
    // Once the level reaches the number of VIP charges there is no next level to name, and both
    // fields stay unset.
    if (vip < static_cast<int>(player.data().vipCharges().size())) {
        reply.set_nextviplvl(vip + 1);
        reply.set_nexttime(buyableOn(vip + 1));
    }
}

/// The arena as the role sees it: the asker, or another role of its world.
MsgPvpInitResponse arenaOf(Call& call, int roleId, Player& player, ArenaState& state) {
    // `state` must be the arena state of `player`, and `player` the role `roleId`. This is more
    // than a reading: a role without a place gets one here, and an empty offer is filled and
    // saved.
    const int rank = arenaRankOf(call, roleId);
    if (state.offered().empty()) offer(state, nearestOpponents(call, rank, roleId));
    MsgPvpInitResponse reply;
    for (const int id : state.offered()) {
        PvpDstInfo& opponent = *reply.add_dsts();
        opponent = describe(call, id);
        opponent.set_wincredit(winCreditFor(opponent.level()));
        opponent.set_win(std::ranges::count(state.beaten(), id) > 0);
    }
    for (const int id : call.tables().ranks(call.session().world, 1, kTopTen)) *reply.add_top10() = describe(call, id);
    reply.set_timeleft(challengesLeft(state));
    // `cool_until` is a moment, while the client gets the seconds left, 0 once the moment has
    // passed.
    reply.set_cd(static_cast<int>(std::max<std::int64_t>(0, state.cool_until() - call.now())));
    reply.set_pvppoint(state.points());
    fillPrices(reply, player, state);
    return reply;
}

// When this is false the refusal has been given already, so the callers just return nothing.
bool mayFight(Call& call) {
    if (call.player().isOpen(Function::Arena)) return true;
    call.refuse("The arena opens later in your journey.");
    return false;
}

Reply<MsgPvpInitResponse> arena(Call& call, const MsgPvpInitRequest&) {
    if (!mayFight(call)) return std::nullopt;
    Player player = call.player();
    return arenaOf(call, call.session().roleId, player, stateOf(player, call));
}

Reply<MsgPvpInitResponse> refresh(Call& call, const MsgPvpRefreshRequest&) {
    if (!mayFight(call)) return std::nullopt;
    Player player = call.player();
    ArenaState& state = stateOf(player, call);
    // New opponents, even where the world has too few for others than those beaten.
    state.clear_beaten();
    // A refresh takes no payment and does not touch the count of challenges fought.
    offer(state, drawnOpponents(call, arenaRankOf(call, call.session().roleId)));
    return arenaOf(call, call.session().roleId, player, state);
}

// Minutes and seconds, with no hours: 65 seconds give 01:05, and the full cool-down of 600 gives
// 10:00.
std::string clock(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// The checks come before the fight, so a refused challenge neither counts as fought nor starts a
// cool-down. After the fight a defeat returns early; a victory pays, and swaps places only when
// the opponent stood higher.
Reply<MsgPvpResponse> challenge(Call& call, const MsgPvpRequest& request) {
    if (!mayFight(call)) return std::nullopt;
    Player player = call.player();
    ArenaState& state = stateOf(player, call);
    const int opponentId = request.dstpid();
    // The id comes from the client. Holding it to the saved offer keeps a role from challenging
    // just anyone in the ranks.
    if (std::ranges::count(state.offered(), opponentId) == 0)
        return call.refuse("Choose one of the opponents on offer.");
    if (std::ranges::count(state.beaten(), opponentId) > 0) return call.refuse("You have beaten this player already.");
    if (challengesLeft(state) == 0) return call.refuse("You have no challenges left today.");
    if (state.cool_until() > call.now()) {
        return call.refuse(
            fmt::format("Rest a while: you may challenge again in {}.", clock(state.cool_until() - call.now())));
    }
    std::optional<Player> opponent = call.otherPlayer(opponentId, Call::Reach::ServerPlayersToo);
    if (!opponent) return std::nullopt;

    const Army attackers = armyOf(player.snapshot(), call.data());
    const Army defenders = armyOf(opponent->snapshot(), call.data());
    // The fight's seed is drawn from the call's own chance, so a server started with a fixed seed
    // can repeat it.
    const Battle battle = fight(attackers, defenders, static_cast<std::uint32_t>(call.random(0, 1 << 30)));
    // Counted before the outcome is looked at, so a defeat uses up a challenge as a victory does.
    state.set_fought(state.fought() + 1);

    MsgPvpResponse reply;
    *reply.mutable_battle() = battle.script;
    // Read before any swap, because the loser is later given this very rank.
    const int ownRank = arenaRankOf(call, call.session().roleId);
    if (!battle.isWon()) {
        state.set_points(state.points() + kLossPoints);
        state.set_cool_until(call.now() + kCoolDown);
        reply.set_newrank(ownRank);
        return reply;
    }
    // Marked before `offer` runs below, which carries the mark over if the opponent is still on
    // offer. When rank 3 beats rank 1, the new offer is ranks 2 to 6, and the loser, now at 3,
    // stays marked as beaten.
    state.add_beaten(opponentId);
    state.set_points(state.points() + kWinPoints);
    state.set_wins(state.wins() + 1);
    const int credit = winCreditFor(opponent->snapshot().level());
    const int money = winMoneyFor(opponent->snapshot().level());
    player.add(Purse::Credit, credit);
    player.add(Purse::Money, money);
    reply.set_credit(credit);
    reply.set_money(money);

    // Looked up now, since the ranks may have moved after the offer was made. A lower number is
    // better: when 12 beats 9 the winner takes 9 and the loser 12. An opponent who has fallen
    // behind still brings the pay, but no swap and no new offer.
    const int theirRank = arenaRankOf(call, opponentId);
    int newRank = ownRank;
    if (theirRank < ownRank) {
        call.tables().swapRanks(call.session().roleId, opponentId);
        newRank = theirRank;
        // The standing repeats what the table of ranks holds, so a swap must set it for both roles
        // as well.
        player.set(Standing::PvpRank, newRank);
        opponent->set(Standing::PvpRank, ownRank);
        // Those above the new place are the ones to aim at next.
        offer(state, nearestOpponents(call, newRank));
        if (!call.isServerPlayer(opponentId)) {
            // The beaten player's open arena shows the places swapped at once, the winner among those to aim at.
            ArenaState& theirs = stateOf(*opponent, call);
            offer(theirs, nearestOpponents(call, ownRank, opponentId));
            call.pushTo(opponentId, kPvpInit.reply, arenaOf(call, opponentId, *opponent, theirs));
        }
    }
    reply.set_newrank(newRank);
    return reply;
}

// Asks nothing of the role's journey: the list can be read before the arena opens.
Reply<MsgPvpTopTenResponse> topTen(Call& call, const MsgPvpTopTenRequest&) {
    MsgPvpTopTenResponse reply;
    for (const int id : call.tables().ranks(call.session().world, 1, kTopTen)) *reply.add_infos() = describe(call, id);
    return reply;
}

Reply<MsgPvpBuyTimeResponse> buyTime(Call& call, const MsgPvpBuyTimeRequest& request) {
    if (!mayFight(call)) return std::nullopt;
    Player player = call.player();
    ArenaState& state = stateOf(player, call);
    const int canBuy = std::max(0, buyableOn(player.snapshot().viplevel()) - state.bought());
    if (canBuy == 0) return call.refuse("You cannot buy more challenges today.");
    // Buying all takes exactly what is left for today, so the count cannot pass the day's limit.
    const int count = request.buyall() ? canBuy : 1;
    int price = 0;
    for (int next = 0; next < count; ++next) price += priceOf(state.bought() + next);
    // The count of bought challenges rises only after the payment has succeeded.
    if (!player.spend(Purse::Diamonds, price)) return call.refuse("You need more diamonds.");
    state.set_bought(state.bought() + count);
    if (state.cool_until() > call.now()) {
        // A bought challenge may be fought at once.
        state.set_cool_until(0);
        MsgPvpClearCdResponse cleared;
        cleared.set_result(true);
        call.push(kPvpClearCdReply, cleared);
    }
    // A scratch message, filled after `bought` has grown, so that the reply quotes the next
    // purchase rather than the one just made.
    MsgPvpInitResponse prices;
    fillPrices(prices, player, state);
    MsgPvpBuyTimeResponse reply;
    reply.set_timeleft(challengesLeft(state));
    reply.set_singletimeprice(prices.singletimeprice());
    reply.set_canbuytime(prices.canbuytime());
    reply.set_totaltimeprice(prices.totaltimeprice());
    return reply;
}

}  // namespace

// Sums over the first formation. The hero's power comes from the role's attributes, a pet's from
// its own data.
int teamPower(const Snapshot& role) {
    if (role.formations().empty()) return 0;
    int sum = 0;
    for (const int code : role.formations(0).petid()) {
        if (code == kHeroSlot) {
            sum += valueOf(role.attrs(), Attribute::FightPower);
            continue;
        }
        const auto pet = std::ranges::find(role.petdata(), code, &PetData::id);
        // A negative code, or one that no pet of the role bears, adds nothing.
        if (code >= 0 && pet != role.petdata().end()) sum += pet->fightpower();
    }
    return sum;
}

int arenaRankOf(Call& call, int roleId) {
    if (const std::optional<int> rank = call.tables().rankOf(roleId)) return *rank;
    // The place is made in the world of the asker's session, so `roleId` must belong to that
    // world.
    const int rank = call.tables().addToRanks(call.session().world, roleId);
    if (roleId == call.session().roleId) call.player().set(Standing::PvpRank, rank);
    return rank;
}

PvpDstInfo arenaPlayerOf(const Snapshot& role, int rank) {
    PvpDstInfo info;
    info.set_id(role.id());
    // The saved number is held within 0 to 2 before the cast, so the message gets no value outside
    // that range.
    info.set_gender(static_cast<GenderCfg>(std::clamp(role.gender(), 0, 2)));
    info.set_level(role.level());
    info.set_rank(rank);
    info.set_name(role.name());
    info.set_viplvl(role.viplevel());
    for (const PostureData& posture : role.posturedata()) {
        if (posture.current()) info.set_postureid(posture.id());
    }
    info.set_fightpower(teamPower(role));
    // The card shows the best pet of the team.
    const PetData* best = nullptr;
    if (!role.formations().empty()) {
        for (const int code : role.formations(0).petid()) {
            const auto pet = std::ranges::find(role.petdata(), code, &PetData::id);
            // Only a strictly better quality replaces the choice, so of equals the first in the
            // formation is shown: qualities 3, 5, 5 show the second pet.
            if (code >= 0 && pet != role.petdata().end() && (!best || pet->quality() > best->quality())) best = &*pet;
        }
    }
    if (best) {
        info.set_showquality(static_cast<QualityCfg>(std::clamp(best->quality(), 0, 5)));
        // A pet with no stars is shown with one. Without a pet in the team both fields stay unset.
        info.set_showstar(std::max(best->star(), 1));
    }
    return info;
}

// The handlers are local to this source file, so this is how the server's table of rules gets hold
// of them.
void addArenaRules(RuleTable& rules) {
    rules.add(kPvpInit, arena);
    rules.add(kPvpRefresh, refresh);
    rules.add(kPvpChallenge, challenge);
    rules.add(kPvpTopTen, topTen);
    rules.add(kPvpBuyTime, buyTime);
}

}  // namespace qan::server
