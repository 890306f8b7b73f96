// The fate hunt, and the fate bag. A hunt costs coins at the hunt's level and finds a fate, which waits on the hunting
// table until it is taken into the bag or sold; the level then climbs, or falls back to the first. In the bag, fates
// devour one another and grow.

#include <algorithm>
#include <numeric>

#include "FateTerms.h"
#include "PBFate.pb.h"
#include "PBGameSetting.pb.h"
#include "game/Call.h"
#include "rules/CellPrices.h"
#include "rules/FateHunt.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// The hunting table's cells: six across, three down.
constexpr int kTableCells = 18;
constexpr int kTopLevel = 4;
/// The automatic hunt stops after this many, or sooner when the table is full or the coins run out.
constexpr int kAutoHunts = 10;
constexpr int kHighestFateLevel = 10;
/// The fate bag's cells, open and to be bought. A cell's price goes by its place in the bag.
constexpr int kFateBagCells = 20;

FateHuntState& stateOf(Player& player) {
    return *player.role().mutable_fate_hunt();
}

int qualityOf(const StaticData& data, const PBFateData& fate) {
    const model::ModelFate* model = data.fate(fate.modelid());
    return model ? model->quality() : 0;
}

int priceOf(const StaticData& data, const PBFateData& fate) {
    return fateSellPrice(qualityOf(data, fate), fate.level());
}

/// One hunt at the current level: the fate found, waiting on the table, and the level of the next hunt.
std::optional<PBFateData> huntOnce(Call& call, Player& player) {
    FateHuntState& state = stateOf(player);
    const auto& levels = call.data().huntLevels();
    const int level = std::clamp(state.level(), 0, static_cast<int>(levels.size()) - 1);
    if (levels.empty() || state.found_size() >= kTableCells) return std::nullopt;
    const StaticData::HuntLevel& terms = levels[level];
    if (!player.spend(Purse::Money, terms.cost)) return std::nullopt;

    int roll = call.random(1, std::max(1, std::accumulate(terms.byQuality.begin(), terms.byQuality.end(), 0)));
    int quality = 0;
    while (quality + 1 < std::ssize(terms.byQuality) && (roll -= terms.byQuality[quality]) > 0) ++quality;
    std::vector<int> kinds;
    for (const auto& [id, model] : call.data().fates()) {
        if (model.quality() == quality) kinds.push_back(id);
    }
    if (kinds.empty()) return std::nullopt;

    const PBFateData fate = player.newFate(kinds[call.random(0, static_cast<int>(kinds.size()) - 1)]);
    *state.add_found() = fate;
    player.add(Purse::HuntDebris, level + 1);
    state.set_level(level < kTopLevel && call.random(1, 100) <= terms.rise ? level + 1 : 0);
    return fate;
}

Reply<MsgHuntFateInitResponse> openTable(Call& call, const MsgHuntFateInitRequest&) {
    Player player = call.player();
    const FateHuntState& state = stateOf(player);
    MsgHuntFateInitResponse reply;
    reply.set_level(state.level());
    reply.set_gridamount(kTableCells);
    const auto& levels = call.data().huntLevels();
    reply.set_needmoney(!levels.empty() &&
                        player.amount(Purse::Money) < levels[std::min<int>(state.level(), levels.size() - 1)].cost);
    *reply.mutable_fates() = state.found();
    return reply;
}

Reply<MsgHuntFateResponse> hunt(Call& call, const MsgHuntFateRequest&) {
    Player player = call.player();
    if (stateOf(player).found_size() >= kTableCells)
        return call.refuse("The table is full. Take or sell a fate first.");
    const std::optional<PBFateData> fate = huntOnce(call, player);
    if (!fate) return call.refuse("You need more coins to hunt at this level.");
    MsgHuntFateResponse reply;
    reply.set_result(true);
    *reply.mutable_fate() = *fate;
    reply.set_nextlevel(stateOf(player).level());
    return reply;
}

/// Hunts on its own while it can; the level climbs and falls as it would hunt by hunt, and stays so.
Reply<MsgAutoHuntFateResponse> autoHunt(Call& call, const MsgAutoHuntFateRequest&) {
    Player player = call.player();
    MsgAutoHuntFateResponse reply;
    if (player.snapshot().viplevel() < kFateAutoHuntVip) {
        reply.set_msg("The automatic hunt comes with VIP level 5.");
        return reply;
    }
    for (int n = 0; n < kAutoHunts; ++n) {
        const std::optional<PBFateData> fate = huntOnce(call, player);
        if (!fate) break;
        *reply.add_fates() = *fate;
        reply.add_level(stateOf(player).level());
    }
    if (reply.fates().empty()) {
        reply.set_msg(stateOf(player).found_size() >= kTableCells ? "The table is full. Take or sell a fate first."
                                                                  : "You need more coins to hunt.");
        return reply;
    }
    reply.set_code(1);
    return reply;
}

Reply<MsgLockLevel4Response> lockTopLevel(Call& call, const MsgLockLevel4Request&) {
    Player player = call.player();
    if (player.snapshot().viplevel() < kFateLockVip) return call.refuse("The top level can be set with VIP level 7.");
    if (stateOf(player).level() == kTopLevel) return call.refuse("The hunt is at the top level already.");
    if (!player.spend(Purse::Diamonds, kFateHuntLockDiamonds)) return call.refuse("You need more diamonds.");
    stateOf(player).set_level(kTopLevel);
    MsgLockLevel4Response reply;
    reply.set_result(true);
    reply.set_level(kTopLevel);
    return reply;
}

bool fateBagHasRoom(const Player& player) {
    return player.snapshot().fatesinbag_size() < player.snapshot().fatebagamount();
}

/// Takes a fate off the table, and gives it.
std::optional<PBFateData> takeFromTable(Player& player, int identifyId) {
    auto& found = *stateOf(player).mutable_found();
    const auto fate = std::ranges::find(found, identifyId, &PBFateData::identifyid);
    if (fate == found.end()) return std::nullopt;
    PBFateData taken = *fate;
    found.erase(fate);
    return taken;
}

Reply<MsgGetFateResponse> take(Call& call, const MsgGetFateRequest& request) {
    Player player = call.player();
    if (!fateBagHasRoom(player)) return call.refuse("The fate bag is full.");
    const std::optional<PBFateData> fate = takeFromTable(player, request.identifyid());
    if (!fate) return call.refuse("That fate is not on the table.");
    player.fileFate(*fate);
    MsgGetFateResponse reply;
    reply.set_identifyid(request.identifyid());
    return reply;
}

Reply<MsgGetAllFateResponse> takeAll(Call& call, const MsgGetAllFateRequest&) {
    Player player = call.player();
    MsgGetAllFateResponse reply;
    while (!stateOf(player).found().empty() && fateBagHasRoom(player)) {
        const PBFateData fate = *takeFromTable(player, stateOf(player).found(0).identifyid());
        player.fileFate(fate);
        reply.add_identifyids(fate.identifyid());
    }
    if (reply.identifyids().empty() && !stateOf(player).found().empty()) return call.refuse("The fate bag is full.");
    return reply;
}

/// Sells a fate off the table or out of the bag; the bag's is removed by the client from the reply.
Reply<MsgSellFateResponse> sell(Call& call, const MsgSellFateRequest& request) {
    Player player = call.player();
    std::optional<PBFateData> fate = takeFromTable(player, request.identifyid());
    if (!fate) {
        auto& bag = *player.role().mutable_snapshot()->mutable_fatesinbag();
        const auto inBag = std::ranges::find(bag, request.identifyid(), &PBFateData::identifyid);
        if (inBag == bag.end()) return call.refuse("That fate is not yours to sell.");
        fate = *inBag;
        bag.erase(inBag);
    }
    player.add(Purse::Money, priceOf(call.data(), *fate));
    MsgSellFateResponse reply;
    reply.set_identifyid(request.identifyid());
    return reply;
}

/// Sells the plain fates on the table, the ones that cannot be taken; the others wait to be taken or sold one by one.
Reply<MsgSellAllFateResponse> sellAll(Call& call, const MsgSellAllFateRequest&) {
    Player player = call.player();
    MsgSellAllFateResponse reply;
    int coins = 0;
    auto& found = *stateOf(player).mutable_found();
    const auto sold = std::remove_if(found.begin(), found.end(), [&](const PBFateData& fate) {
        if (qualityOf(call.data(), fate) != 0) return false;
        coins += priceOf(call.data(), fate);
        reply.add_identifyids(fate.identifyid());
        return true;
    });
    found.erase(sold, found.end());
    player.add(Purse::Money, coins);
    return reply;
}

/// A fate that eats others gains what they were worth, and grows a level for every step of its experience.
void feed(const StaticData& data, PBFateData& fate, int experience) {
    const model::ModelFate* model = data.fate(fate.modelid());
    if (!model) return;
    const PBFateData fresh = freshFate(fate.modelid(), *model);
    fate.set_totalexp(fate.totalexp() + experience);
    int gained = fate.currexp() + experience;
    while (fate.level() < kHighestFateLevel && gained >= fate.levelupexp()) {
        gained -= fate.levelupexp();
        fate.set_level(fate.level() + 1);
        fate.set_levelupexp(fresh.levelupexp() * fate.level());
    }
    fate.set_currexp(fate.level() < kHighestFateLevel ? gained : 0);
    *fate.mutable_attrs() = fresh.attrs();
    for (PBAttribute& attribute : *fate.mutable_attrs()) {
        attribute.set_value(attribute.value() + std::max(1, attribute.value() / 5) * (fate.level() - 1));
    }
}

/// Applied by the client from the reply: no fate is pushed.
Reply<MsgDevourFateResponse> devour(Call& call, const MsgDevourFateRequest& request) {
    Player player = call.player();
    auto& bag = *player.role().mutable_snapshot()->mutable_fatesinbag();
    const auto inBag = [&](int id) { return std::ranges::find(bag, id, &PBFateData::identifyid); };
    if (inBag(request.srcfateid()) == bag.end() || request.tgtfateids().empty())
        return call.refuse("Choose a fate and what it devours.");
    int experience = 0;
    for (int id : request.tgtfateids()) {
        if (id == request.srcfateid() || inBag(id) == bag.end()) return call.refuse("A fate cannot devour that.");
        if (std::ranges::count(request.tgtfateids(), id) > 1) return call.refuse("A fate cannot devour that.");
        experience += inBag(id)->totalexp();
    }
    for (int id : request.tgtfateids()) bag.erase(inBag(id));
    PBFateData& grown = *inBag(request.srcfateid());
    feed(call.data(), grown, experience);

    MsgDevourFateResponse reply;
    reply.set_result(true);
    *reply.mutable_newfate() = grown;
    *reply.mutable_tgtfateids() = request.tgtfateids();
    return reply;
}

/// The finest fate of the bag devours all the others of lower quality. Pushed as the removal of all of them, the
/// survivor too, and the survivor's return.
Reply<MsgDevourAllFateResponse> devourAll(Call& call, const MsgDevourAllFateRequest&) {
    Player player = call.player();
    auto& bag = *player.role().mutable_snapshot()->mutable_fatesinbag();
    const auto finest = std::ranges::max_element(
        bag, {}, [&](const PBFateData& fate) { return std::pair(qualityOf(call.data(), fate), fate.level()); });
    if (finest == bag.end()) return call.refuse("The fate bag is empty.");
    const int survivorId = finest->identifyid();
    const int survivorQuality = qualityOf(call.data(), *finest);

    std::vector<int> eaten;
    int experience = 0;
    for (const PBFateData& fate : bag) {
        if (fate.identifyid() == survivorId || qualityOf(call.data(), fate) >= survivorQuality) continue;
        eaten.push_back(fate.identifyid());
        experience += fate.totalexp();
    }
    if (eaten.empty()) return call.refuse("No fate of a lower quality is left to devour.");

    PBFateData survivor = *finest;
    feed(call.data(), survivor, experience);
    eaten.push_back(survivorId);
    player.removeFates(eaten);
    player.fileFate(survivor);

    MsgDevourAllFateResponse reply;
    reply.set_result(true);
    *reply.mutable_newfate() = survivor;
    return reply;
}

/// Applied by the client from the reply.
Reply<MsgExpandFateBagResponse> expandFateBag(Call& call, const MsgExpandFateBagRequest& request) {
    Player player = call.player();
    Snapshot& hero = *player.role().mutable_snapshot();
    const int open = hero.fatebagamount();
    // Against what is left, so that no count can wrap the sum past the check.
    if (request.num() < 1 || request.num() > kFateBagCells - open)
        return call.refuse("The fate bag cannot grow by so much.");
    if (const auto refusal = payForCells(player, open, request.num())) return call.refuse(*refusal);
    hero.set_fatebagamount(open + request.num());

    MsgExpandFateBagResponse reply;
    reply.set_bagsize(hero.fatebagamount());
    reply.set_curraddsize(request.num());
    reply.set_maxaddsize(kFateBagCells - hero.fatebagamount());
    return reply;
}

}  // namespace

void addFateHuntRules(RuleTable& rules) {
    rules.add(kHuntFateInit, openTable);
    rules.add(kHuntFate, hunt);
    rules.add(kAutoHuntFate, autoHunt);
    rules.add(kLockLevel4, lockTopLevel);
    rules.add(kGetFate, take);
    rules.add(kGetAllFate, takeAll);
    rules.add(kSellFate, sell);
    rules.add(kSellAllFate, sellAll);
    rules.add(kDevourFate, devour);
    rules.add(kDevourAllFate, devourAll);
    rules.add(kExpandFateBag, expandFateBag);
}

}  // namespace qan::server
