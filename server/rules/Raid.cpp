// The boss raid: bosses that players find on the campaign's stages, which every player of their world may attack until
// they fall or escape; aule, which attacks cost and which comes back with time or for diamonds; feats, their awards and
// the world's standings of feats and of damage.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"
#include "PBNotify.pb.h"
#include "battle/Simulator.h"
#include "game/Call.h"
#include "rules/RaidBattle.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kMostAule = 12;
constexpr int kRefillSeconds = 20 * 60;
/// A boss stays this long after it is found; a fallen one until then too, for its kill to be shared out.
constexpr int kBossStays = 2 * 60 * 60;
/// A role finds a boss on the third battle won on stages since it last found one, while none of its own is at large.
constexpr int kWinsPerBoss = 3;
/// The raid's bosses, from the database's monsters.
constexpr std::array kBossKinds = {28, 211, 212};
/// A boss has so many times the hit points of a creature of its kind at its level.
constexpr int kBossToughness = 24;
constexpr int kBossStar = 3;
constexpr int kBossQuality = 3;
/// The double attack raises the team's attack by this much.
constexpr int kDoubleRaisePercent = 150;
constexpr int kDamagePerFeat = 20;
constexpr int kBuysADay = 10;
constexpr int kPriceStep = 10;  ///< In diamonds: the first point costs this, each next one this more.
constexpr int kRanked = 20;
constexpr int kKillCoins = 500;
constexpr int kKillMetal = 10;
constexpr int kDamagePerCoin = 10;
constexpr const char* kFoundBadge = "N";
/// The map opens the boss's board at once, for a boss met there.
constexpr const char* kOpenAtOnce = "OPEN";
constexpr const char* kMetHere = "1";
constexpr const char* kRules =
    "Bosses roam the stages of the campaign. Win battles there and, now and then, one of them finds you.\n\n"
    "Every player of the world may attack a boss until it falls or escapes. An attack costs 1 mana, a double attack "
    "2, and strikes far harder. Mana comes back by itself, one point every 20 minutes, up to 12, and can be bought "
    "with diamonds.\n\n"
    "Each attack earns feats for the damage it deals. Feats open the feats awards, and rank you among the players "
    "of your world. When a boss falls, everyone who hurt it takes a share of the kill from the list of bosses.";

/// The world's standings are kept as the damage done to two ledgers, of ids that no boss has.
enum class Standings { Feats = RANKLIST_FEATS, Damage = RANKLIST_DAMAGE };

/// The world of the call's role, which hooks and timers know too.
std::int32_t worldOf(Call& call) {
    return call.player().role().world();
}

std::int64_t ledgerOf(std::int32_t world, Standings standings) {
    return -(std::int64_t{world} * 2 + (standings == Standings::Damage ? 1 : 0));
}

/// From 1; 0 for a role that is not ranked.
int rankIn(WorldTables& tables, std::int32_t world, Standings standings, int roleId) {
    const auto rows = tables.damageTo(ledgerOf(world, standings));
    const auto found = std::ranges::find(rows, roleId, &std::pair<int, std::int64_t>::first);
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
}

int clampToWire(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

BossState stateOf(const Boss& boss) {
    BossState state;
    state.ParseFromString(boss.body);
    return state;
}

bool isRewarded(const BossState& state, int roleId) {
    return std::ranges::count(state.rewarded(), roleId) > 0;
}

DemonorData describe(const Boss& boss, const BossState& state, int askerId) {
    DemonorData data;
    data.set_id(static_cast<int>(boss.id));
    data.set_name(state.name());
    data.set_hp(clampToWire(std::max<std::int64_t>(boss.hitPoints, 0)));
    data.set_hpmax(state.hp_max());
    data.set_escapetime(boss.escapesAt);
    data.set_ccbid(boss.kind);
    data.set_level(state.level());
    data.set_star(state.star());
    data.set_quality(state.quality());
    data.set_founderid(boss.finderId);
    data.set_foundername(state.finder_name());
    data.set_energy(state.energy());
    data.set_canshare(boss.finderId == askerId && !state.share_asked());
    return data;
}

/// Tells the client when the next point of aule comes back, and keeps the timer that brings it, while aule is short.
void keepRefilling(Call& call) {
    Player player = call.player();
    const int roleId = player.snapshot().id();
    WorldTables tables = call.tables();
    const std::vector<Timer> timers = tables.timersOf(TimerKind::EnergyRefills, roleId);
    if (player.amount(Purse::Aule) >= kMostAule) {
        tables.cancelTimers(TimerKind::EnergyRefills, roleId);
        player.set(Standing::AuleRefillIn, 0);
        return;
    }
    std::int64_t due = call.now() + kRefillSeconds;
    if (timers.empty()) {
        call.setTimer(TimerKind::EnergyRefills, due, roleId, worldOf(call));
    } else {
        due = timers.front().due;
    }
    player.set(Standing::AuleRefillIn, clampToWire(std::max<std::int64_t>(due - call.now(), 0)));
}

void refill(Call& call, const Timer&) {
    if (call.player().amount(Purse::Aule) < kMostAule) call.player().add(Purse::Aule, 1);
    keepRefilling(call);
}

/// A role starts with all the aule that it can hold.
void fillAule(Call& call) {
    Player player = call.player();
    player.add(Purse::Aule, kMostAule - player.amount(Purse::Aule));
}

/// Adds to the role's feats and to the world's standings, and tells the role its new rank.
void earn(Call& call, int feats, std::int64_t damage) {
    Player player = call.player();
    const int roleId = player.snapshot().id();
    const std::int32_t world = worldOf(call);
    WorldTables tables = call.tables();
    player.add(Purse::Feats, feats);
    tables.addDamage(ledgerOf(world, Standings::Feats), roleId, feats);
    tables.addDamage(ledgerOf(world, Standings::Damage), roleId, damage);
    const int rank = rankIn(tables, world, Standings::Feats, roleId);
    if (rank != player.snapshot().demonorrank()) player.set(Standing::FeatsRank, rank);
    player.role().mutable_snapshot()->set_demonordamagerank(rankIn(tables, world, Standings::Damage, roleId));
}

/// A new boss, found by the call's role, at its level; it escapes by the world's clock.
Boss findBoss(Call& call) {
    Player player = call.player();
    const int kind = kBossKinds.at(call.random(0, kBossKinds.size() - 1));
    const Monster* monster = call.data().battle().monster(kind);
    const int level = std::max(player.snapshot().level(), 1);
    BossState state;
    state.set_name(monster ? monster->name : "");
    state.set_level(level);
    state.set_star(kBossStar);
    state.set_quality(kBossQuality);
    state.set_energy(monster ? monster->energy : 0);
    const int healthPercent = monster ? monster->healthPercent : 100;
    state.set_hp_max((140 + 22 * level) * healthPercent / 100 * kBossToughness);
    state.set_finder_name(player.snapshot().name());
    Boss boss{.world = worldOf(call),
              .kind = kind,
              .hitPoints = state.hp_max(),
              .finderId = player.snapshot().id(),
              .escapesAt = call.now() + kBossStays,
              .body = state.SerializeAsString()};
    WorldTables tables = call.tables();
    boss.id = tables.addBoss(boss);
    call.setTimer(TimerKind::BossEscapes, boss.escapesAt, boss.id, boss.world);
    return boss;
}

bool hasBossAtLarge(Call& call, int finderId) {
    for (const Boss& boss : call.tables().bossesOf(worldOf(call))) {
        if (boss.finderId == finderId && boss.hitPoints > 0 && boss.escapesAt > call.now()) return true;
    }
    return false;
}

/// After a rule: the battles won on stages may have found the role a boss. The map hears of it after the reply that
/// started the battle, so that it can tell of the boss once the battle is over.
void findOnStages(Call& call) {
    Player player = call.player();
    if (!player.isOpen(Function::BossRaid) || call.isServerPlayer(player.snapshot().id())) return;
    // Read first: this runs after every request, and a role is handed to the save only when it is to change.
    const int wins = player.tally(Deed::WinBattle);
    if (wins - player.view().raid().wins_at_last_find() < kWinsPerBoss || hasBossAtLarge(call, player.snapshot().id()))
        return;
    player.role().mutable_raid()->set_wins_at_last_find(wins);
    findBoss(call);
    call.followReply();
    PBBadgePush badge;
    badge.set_funcid(static_cast<int>(Function::BossRaid));
    badge.set_badge(kFoundBadge);
    badge.set_msg(kOpenAtOnce);
    badge.set_param(kMetHere);
    player.push(kBadgePush, badge);
}

/// What an attack did.
struct Blow {
    Battle battle;
    std::int64_t damage = 0;
};

/// The call's role fights the boss, which loses what it was dealt, and earns feats by it.
Blow strike(Call& call, Boss& boss, bool doubled) {
    Player player = call.player();
    const BossState state = stateOf(boss);
    const Army team = armyOf(player.snapshot(), call.data());
    const Army foe = bossArmy(boss.kind, state.level(), boss.hitPoints, call.data().battle());
    Blow blow{.battle = raidBattle(team, foe, doubled,
                                   static_cast<std::uint32_t>(call.random(0, std::numeric_limits<int>::max())))};
    blow.damage = damageOf(blow.battle, boss.hitPoints);
    boss.hitPoints -= blow.damage;
    WorldTables tables = call.tables();
    tables.putBoss(boss);
    if (blow.damage > 0) tables.addDamage(boss.id, player.snapshot().id(), blow.damage);
    earn(call, clampToWire(blow.damage / kDamagePerFeat + 1), blow.damage);
    return blow;
}

/// Of the bosses in the world's table, the one that the request names, while it may still be attacked.
std::optional<Boss> bossToAttack(Call& call, int id, std::string& why) {
    std::optional<Boss> boss = call.tables().boss(id);
    if (!boss || boss->world != worldOf(call) || boss->escapesAt <= call.now()) {
        why = "This boss has escaped.";
        return std::nullopt;
    }
    if (boss->hitPoints <= 0) {
        why = "This boss has fallen already.";
        return std::nullopt;
    }
    return boss;
}

Reply<MsgDemonorListResponse> list(Call& call, const MsgDemonorListRequest&) {
    const int roleId = call.player().snapshot().id();
    MsgDemonorListResponse reply;
    WorldTables tables = call.tables();
    for (const Boss& boss : tables.bossesOf(worldOf(call))) {
        const BossState state = stateOf(boss);
        const bool atLarge = boss.hitPoints > 0 && boss.escapesAt > call.now();
        const bool owesReward =
            boss.hitPoints <= 0 && !isRewarded(state, roleId) &&
            std::ranges::count(tables.damageTo(boss.id), roleId, &std::pair<int, std::int64_t>::first) > 0;
        if (atLarge || owesReward) *reply.add_demonors() = describe(boss, state, roleId);
    }
    return reply;
}

std::vector<PBRankListData> rowsOf(Call& call, const std::vector<std::pair<int, std::int64_t>>& standings) {
    std::vector<PBRankListData> rows;
    for (const auto& [roleId, value] : standings) {
        if (std::ssize(rows) == kRanked) break;
        const Role* role = call.save().role(roleId);
        if (!role) continue;
        PBRankListData& row = rows.emplace_back();
        row.set_pid(roleId);
        row.set_rank(static_cast<int>(rows.size()));
        row.set_viplvl(role->snapshot().viplevel());
        row.set_pname(role->snapshot().name());
        row.set_plvl(role->snapshot().level());
        row.set_value(clampToWire(value));
    }
    return rows;
}

Reply<MsgDemonorBattleResponse> attack(Call& call, const MsgDemonorBattleRequest& request) {
    std::string why;
    std::optional<Boss> boss = bossToAttack(call, request.id(), why);
    if (!boss) return call.refuse(why);
    const bool doubled = request.atktype() == ATK_DEMONOR_DOUBLE;
    const int cost = doubled ? 2 : 1;
    if (!call.player().spend(Purse::Aule, cost)) {
        return call.refuse(fmt::format("You need {} mana for this attack.", cost));
    }
    keepRefilling(call);
    const Blow blow = strike(call, *boss, doubled);

    MsgDemonorBattleResponse reply;
    reply.set_demonorid(request.id());
    reply.set_atktype(request.atktype());
    *reply.add_battle() = blow.battle.script;
    for (const PBRankListData& row : rowsOf(call, call.tables().damageTo(boss->id))) *reply.add_currranks() = row;
    reply.set_featsgot(clampToWire(blow.damage / kDamagePerFeat + 1));
    reply.set_damage(clampToWire(blow.damage));
    return reply;
}

/// The finder calls the world for help, or not; it is asked once.
void share(Call& call, const MsgDemonorShareRequest& request) {
    std::optional<Boss> boss = call.tables().boss(request.id());
    if (!boss || boss->finderId != call.player().snapshot().id()) return;
    BossState state = stateOf(*boss);
    if (state.share_asked()) return;
    state.set_share_asked(true);
    boss->body = state.SerializeAsString();
    call.tables().putBoss(*boss);
    if (!request.share() || boss->hitPoints <= 0) return;
    PBBadgePush badge;
    badge.set_funcid(static_cast<int>(Function::BossRaid));
    badge.set_badge(kFoundBadge);
    call.pushToWorld(worldOf(call), kBadgePush, badge);
}

struct Purchases {
    int bought = 0;  ///< Today.
    int canBuy = 0;
    int nextPrice = 0;

    int priceOf(int count) const {
        int total = 0;
        for (int step = 0; step < count; ++step) total += (bought + step + 1) * kPriceStep;
        return total;
    }
};

Purchases purchasesOf(Call& call) {
    Player player = call.player();
    const RaidState& raid = player.role().raid();
    Purchases purchases;
    purchases.bought = raid.bought_day() == call.today() ? raid.bought() : 0;
    purchases.canBuy = std::max(std::min(kBuysADay - purchases.bought, kMostAule - player.amount(Purse::Aule)), 0);
    purchases.nextPrice = purchases.priceOf(1);
    return purchases;
}

Reply<MsgDemonorAuleBuyInitResponse> buyingTerms(Call& call, const MsgDemonorAuleBuyInitRequest&) {
    const Purchases purchases = purchasesOf(call);
    MsgDemonorAuleBuyInitResponse reply;
    reply.set_nextprice(purchases.nextPrice);
    reply.set_canbuytime(purchases.canBuy);
    reply.set_totalprice(purchases.priceOf(purchases.canBuy));
    return reply;
}

/// Answered by the changes, and by a notice of no words, which ends the client's wait; or by a refusal.
void buyAule(Call& call, const MsgDemonorAuleBuyRequest& request) {
    const Purchases purchases = purchasesOf(call);
    if (purchases.canBuy < 1) {
        call.refuse("No more mana can be bought now.");
        return;
    }
    if (request.num() < 1 || request.num() > purchases.canBuy) {
        call.refuse(fmt::format("You can buy from 1 to {} mana now.", purchases.canBuy));
        return;
    }
    const int price = purchases.priceOf(request.num());
    Player player = call.player();
    if (!player.spend(Purse::Diamonds, price)) {
        call.refuse(fmt::format("You need {} diamonds.", price));
        return;
    }
    player.add(Purse::Aule, request.num());
    RaidState& raid = *player.role().mutable_raid();
    raid.set_bought_day(call.today());
    raid.set_bought(purchases.bought + request.num());
    keepRefilling(call);
    MsgNotify done;
    done.set_msg("");
    call.push(kNotifyPush, done);
}

Reply<MsgDemonorKillAwardResponse> takeKill(Call& call, const MsgDemonorKillAwardRequest& request) {
    Player player = call.player();
    const int roleId = player.snapshot().id();
    std::optional<Boss> boss = call.tables().boss(request.demonorid());
    if (!boss || boss->world != worldOf(call) || boss->hitPoints > 0) {
        return call.refuse("This boss has not fallen.");
    }
    BossState state = stateOf(*boss);
    std::int64_t damage = 0;
    for (const auto& [damager, dealt] : call.tables().damageTo(boss->id)) {
        if (damager == roleId) damage = dealt;
    }
    if (damage <= 0 || isRewarded(state, roleId)) return call.refuse("This boss owes you nothing.");
    state.add_rewarded(roleId);
    boss->body = state.SerializeAsString();
    call.tables().putBoss(*boss);

    // The kill's board names what it gives; the changes come without the floating gains, which would cover it.
    const int coins = clampToWire(kKillCoins + damage / kDamagePerCoin);
    player.add(Purse::Money, coins);
    player.add(Purse::Metal, kKillMetal);
    MsgDemonorKillAwardResponse reply;
    reply.set_desc(fmt::format("You dealt {} damage to {}, and take {} coins and {} medals of the kill.", damage,
                               state.name(), coins, kKillMetal));
    return reply;
}

Reply<MsgDemonorRanklistResponse> standings(Call& call, const MsgDemonorRanklistRequest& request) {
    const auto kind = request.type() == RANKLIST_DAMAGE ? Standings::Damage : Standings::Feats;
    const std::int32_t world = worldOf(call);
    Player player = call.player();
    const int roleId = player.snapshot().id();
    WorldTables tables = call.tables();
    const int featsRank = rankIn(tables, world, Standings::Feats, roleId);
    if (featsRank != player.snapshot().demonorrank()) player.set(Standing::FeatsRank, featsRank);
    player.role().mutable_snapshot()->set_demonordamagerank(rankIn(tables, world, Standings::Damage, roleId));

    MsgDemonorRanklistResponse reply;
    reply.set_type(request.type());
    for (const PBRankListData& row : rowsOf(call, tables.damageTo(ledgerOf(world, kind)))) *reply.add_datas() = row;
    return reply;
}

bool isTaken(const RaidState& raid, int feats) {
    return std::ranges::count(raid.awards_taken(), feats) > 0;
}

Reply<MsgDemonorFeatsAwardStateResponse> awardStates(Call& call, const MsgDemonorFeatsAwardStateRequest&) {
    Player player = call.player();
    MsgDemonorFeatsAwardStateResponse reply;
    for (const StaticData::FeatsAward& award : call.data().featsAwards(player.snapshot().featsawardlvl())) {
        if (isTaken(player.role().raid(), award.feats)) continue;
        PBAttribute& state = *reply.add_states();
        state.set_id(award.feats);
        state.set_value(player.amount(Purse::Feats) >= award.feats ? 1 : 0);
    }
    return reply;
}

Reply<MsgDemonorFeatsAwardGetResponse> takeAward(Call& call, const MsgDemonorFeatsAwardGetRequest& request) {
    Player player = call.player();
    MsgDemonorFeatsAwardGetResponse reply;
    const auto awards = call.data().featsAwards(player.snapshot().featsawardlvl());
    const auto award = std::ranges::find(awards, request.feats(), &StaticData::FeatsAward::feats);
    if (award == awards.end()) {
        reply.set_msg("There is no such award.");
    } else if (isTaken(player.role().raid(), award->feats)) {
        reply.set_msg("You have taken this award already.");
    } else if (player.amount(Purse::Feats) < award->feats) {
        reply.set_msg(fmt::format("This award needs {} feats.", award->feats));
    } else {
        player.role().mutable_raid()->add_awards_taken(award->feats);
        player.grant(award->prize);
        reply.set_result(true);
    }
    return reply;
}

Reply<MsgDemonorDescResponse> describeRules(Call&, const MsgDemonorDescRequest&) {
    MsgDemonorDescResponse reply;
    reply.set_desc(kRules);
    return reply;
}

/// A boss that is still at large at its time escapes; a fallen one's kill can no longer be shared out.
void escape(Call& call, const Timer& timer) {
    call.tables().removeBoss(timer.subject);
}

/// On its turn a server player attacks a boss that one of them found, while it is at large, or else may find one.
/// The bosses that players find are theirs to fight: the server's players are stronger than most of them.
void raidAsServerPlayer(Call& call, const Timer&) {
    if (!call.isServerPlayer(call.session().roleId)) return;
    for (Boss& boss : call.tables().bossesOf(worldOf(call))) {
        if (call.isServerPlayer(boss.finderId) && boss.hitPoints > 0 && boss.escapesAt > call.now()) {
            strike(call, boss, false);
            return;
        }
    }
    if (call.random(1, kWinsPerBoss) == 1) findBoss(call);
}

}  // namespace

void addRaidRules(RuleTable& rules) {
    rules.add(kDemonorList, list);
    rules.add(kDemonorBattle, attack);
    rules.add(kDemonorShare, share);
    rules.add(kDemonorAuleBuyInit, buyingTerms);
    rules.add(kDemonorAuleBuy, buyAule);
    rules.add(kDemonorKillAward, takeKill);
    rules.add(kDemonorRanklist, standings);
    rules.add(kDemonorFeatsAwardState, awardStates);
    rules.add(kDemonorFeatsAwardGet, takeAward);
    rules.add(kDemonorDesc, describeRules);
    rules.on(Moment::RoleCreated, fillAule);
    rules.on(Moment::Changed, findOnStages);
    rules.onTimer(TimerKind::BossEscapes, escape);
    rules.onTimer(TimerKind::EnergyRefills, refill);
    rules.onTimer(TimerKind::ServerPlayerActs, raidAsServerPlayer);
}

Army bossArmy(int kind, int level, std::int64_t hitPoints, const BattleData& data) {
    Army army;
    const Monster* monster = data.monster(kind);
    if (!monster) return army;
    Fighter fighter = wildFighter(*monster, level, kBossSlot, data);
    fighter.look.set_isboss(true);
    fighter.values[Attribute::Hp] = clampToWire(hitPoints);
    army.fighters.push_back(fighter);
    return army;
}

Battle raidBattle(Army team, const Army& boss, bool doubled, std::uint32_t seed) {
    if (doubled) {
        for (Fighter& fighter : team.fighters) {
            fighter.raise(Attribute::PowerAttack, kDoubleRaisePercent);
            fighter.raise(Attribute::MagicAttack, kDoubleRaisePercent);
        }
    }
    return fight(team, boss, seed);
}

std::int64_t damageOf(const Battle& battle, std::int64_t hitPoints) {
    std::int64_t left = hitPoints;
    for (const auto& [slot, hp] : battle.hpLeft) {
        if (slot < 0) left = hp;
    }
    return std::clamp<std::int64_t>(hitPoints - left, 0, hitPoints);
}

}  // namespace qan::server
