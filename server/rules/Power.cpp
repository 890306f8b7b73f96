// Power, which adventures use up: it comes back with time, and can be bought.

#include "rules/Power.h"

#include <fmt/core.h>

#include <algorithm>

#include "PBTrade.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

constexpr int kSecondsPerPoint = 180;
constexpr int kPowerPerPurchase = 60;
/// The first purchase of a day costs this many diamonds, the second twice as many, and so on.
constexpr int kPriceStep = 20;

void rest(Call& call) {
    Player player = call.player();
    // Full, and not resting: nothing to refill.
    if (player.amount(Purse::Power) >= kPowerCap && !player.view().power().has_resting_since()) return;
    PowerState& state = *player.role().mutable_power();
    // The machine's clock may have been set back.
    if (state.has_resting_since() && state.resting_since() <= call.now()) {
        const std::int64_t points = (call.now() - state.resting_since()) / kSecondsPerPoint;
        const int room = std::max(kPowerCap - player.amount(Purse::Power), 0);
        player.add(Purse::Power, static_cast<int>(std::min<std::int64_t>(points, room)));
        state.set_resting_since(state.resting_since() + points * kSecondsPerPoint);
    } else {
        state.set_resting_since(call.now());
    }
    if (player.amount(Purse::Power) >= kPowerCap) state.clear_resting_since();
}

void buyPower(Call& call, const protocol::MsgPowerBuyRequest& request) {
    Player player = call.player();
    PowerState& state = *player.role().mutable_power();
    const int purchases = state.purchase_day() == call.today() ? state.purchases() : 0;
    const int price = kPriceStep * (purchases + 1);

    if (player.amount(Purse::Power) >= kPowerCap) {
        call.refuse("Your power is already full.");
    } else if (!player.spend(Purse::Diamonds, price)) {
        call.refuse(fmt::format("You need {} diamonds to buy power.", price));
    } else if (!request.confirm()) {
        protocol::MsgPowerBuyRequest confirmed;
        confirmed.set_confirm(true);
        call.askToConfirm(fmt::format("Buy {} power for {} diamonds?", kPowerPerPurchase, price), confirmed);
    } else {
        player.grant(Prize::power(kPowerPerPurchase));
        state.set_purchase_day(call.today());
        state.set_purchases(purchases + 1);
    }
}

}  // namespace

void addPowerRules(RuleTable& rules) {
    rules.add(kPowerBuy, buyPower);
    rules.on(Moment::TimePassed, rest);
    rules.on(Moment::Changed, rest);
}

}  // namespace qan::server
