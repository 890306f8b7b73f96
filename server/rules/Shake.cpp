// The shake game: a few free shakes a day, then a few more for diamonds. The coins won follow how hard the player
// shook, as a share of a good shake, and the hero's level; a share past the best counts as the best.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "PBDragonSlay.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kFreeShakesADay = 3;
constexpr int kPaidShakesADay = 5;
constexpr int kPaidShakePrice = 10;  ///< In diamonds, for each shake past the free ones.
/// A shake of this strength scores 100 percent.
constexpr std::int64_t kGoodStrength = 100;
constexpr std::int64_t kBestPercent = 120;
constexpr int kCoinsAShake = 500;
constexpr int kCoinsALevel = 100;

/// The day's counts, started over on another day.
ShakeState& playsOf(Call& call, Player& player) {
    ShakeState& state = *player.role().mutable_shake();
    if (state.day() != call.today()) {
        state.Clear();
        state.set_day(call.today());
    }
    return state;
}

int freeLeft(const ShakeState& state) {
    return std::max(0, kFreeShakesADay - state.free_played());
}

int paidLeft(const ShakeState& state) {
    return std::max(0, kPaidShakesADay - state.paid_played());
}

MsgDragonSlayInitResponse stateOf(const ShakeState& state) {
    MsgDragonSlayInitResponse reply;
    reply.set_freetimes(freeLeft(state));
    reply.set_paytimes(paidLeft(state));
    reply.set_cost(kPaidShakePrice);
    return reply;
}

/// What a play of so many shakes would cost, or why it cannot be played.
struct Offer {
    std::string refusal;
    int paid = 0;
    int cost = 0;
};

Offer offerFor(Player& player, const ShakeState& state, int times) {
    if (!player.isOpen(Function::FreeCoin)) return {.refusal = "The shake game is not open yet."};
    const int left = freeLeft(state) + paidLeft(state);
    if (left == 0) return {.refusal = "You have no shakes left today. Come back tomorrow!"};
    if (times < 1) return {.refusal = "Choose at least one shake."};
    if (times > left) return {.refusal = fmt::format("You have only {} shakes left today.", left)};
    const int paid = std::max(0, times - freeLeft(state));
    const int cost = paid * kPaidShakePrice;
    if (player.amount(Purse::Diamonds) < cost) {
        return {.refusal = fmt::format("You need {} diamonds for these shakes.", cost)};
    }
    return {.paid = paid, .cost = cost};
}

Reply<MsgDragonSlayInitResponse> showPlays(Call& call, const MsgDragonSlayInitRequest&) {
    Player player = call.player();
    return stateOf(playsOf(call, player));
}

Reply<MsgDragonSlayCalcResponse> price(Call& call, const MsgDragonSlayCalcRequest& request) {
    Player player = call.player();
    const Offer offer = offerFor(player, playsOf(call, player), request.times());
    MsgDragonSlayCalcResponse reply;
    reply.set_result(offer.refusal.empty());
    reply.set_cost(offer.cost);
    reply.set_tip(offer.refusal);
    return reply;
}

/// A strength below 0 scores nothing, and one far past a good shake no more than the best.
int percentOf(std::int32_t strength) {
    const std::int64_t counted = std::clamp<std::int64_t>(strength, 0, kGoodStrength * kBestPercent / 100);
    return static_cast<int>(counted * 100 / kGoodStrength);
}

Reply<MsgDragonSlayResponse> shake(Call& call, const MsgDragonSlayRequest& request) {
    Player player = call.player();
    ShakeState& state = playsOf(call, player);
    const Offer offer = offerFor(player, state, request.times());
    if (!offer.refusal.empty()) return call.refuse(offer.refusal);
    if (!player.spend(Purse::Diamonds, offer.cost)) return call.refuse("You need more diamonds.");
    state.set_free_played(state.free_played() + request.times() - offer.paid);
    state.set_paid_played(state.paid_played() + offer.paid);

    const int percent = percentOf(request.strength());
    const int level = std::max(1, player.snapshot().level());
    const std::int64_t coins =
        static_cast<std::int64_t>(request.times()) * (kCoinsAShake + kCoinsALevel * level) * percent / 100;
    player.add(Purse::Money, static_cast<int>(coins));

    MsgDragonSlayResponse reply;
    reply.set_money(static_cast<int>(coins));
    reply.set_percent(percent);
    *reply.mutable_initinfo() = stateOf(state);
    return reply;
}

}  // namespace

void addShakeRules(RuleTable& rules) {
    rules.add(kDragonSlayInit, showPlays);
    rules.add(kDragonSlayCalc, price);
    rules.add(kDragonSlay, shake);
}

}  // namespace qan::server
