// Diamonds for money: the offers, the payment orders, the purchases that settle them, the VIP levels that the diamonds
// bought in all reach, and the prizes of the first charges.
//
// Money never reaches this server: the desktop's stand-in for the publisher settles each order as a test purchase.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "PBNotify.pb.h"
#include "PBTrade.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// Each unit of money buys this many diamonds, before the bonus.
constexpr int kDiamondsPerUnit = 10;
constexpr int kCentsPerUnit = 100;
/// Orders given out and not paid yet that a role keeps; an older one can no longer be paid.
constexpr int kOpenOrdersKept = 8;

struct Offer {
    int price;
    int firstBonus;
    int bonus;
    const char* firstDesc;
    const char* desc;
    bool recommended = false;
};

constexpr std::array kOffers = {
    Offer{6, 60, 0, "First time: 60 more!", "A handful of gems"},
    Offer{30, 300, 15, "First time: 300 more!", "15 more diamonds", true},
    Offer{68, 680, 40, "First time: 680 more!", "40 more diamonds"},
    Offer{128, 1280, 90, "First time: 1280 more!", "90 more diamonds"},
    Offer{328, 3280, 260, "First time: 3280 more!", "260 more diamonds", true},
    Offer{648, 6480, 580, "First time: 6480 more!", "580 more diamonds"},
};

/// The prizes of the first charge, of charging 10000 diamonds in all, and of each 100000 more. The amounts are those
/// that the client asks to claim; which tier is due follows from the snapshot as the client works it out.
struct Tier {
    int amount;
    std::array<Prize, 5> prizes;
};

constexpr std::array kTiers = {
    Tier{1,
         {Prize::pet(8, QUALITY_PURPLE), Prize::diamonds(100), Prize::item(26, 2), Prize::fate(505),
          Prize::money(20000)}},
    Tier{10000,
         {Prize::pet(22, QUALITY_YELLOW), Prize::item(305), Prize::item(5, 3), Prize::fate(507), Prize::money(100000)}},
    Tier{100000, {Prize::item(307), Prize::item(300), Prize::item(5, 10), Prize::credit(5000), Prize::money(500000)}},
};
constexpr int kFirstTier = 1;
constexpr int kSecondTier = 10000;
constexpr int kRepeatingTier = 100000;

/// The tier whose prize is due next, counted from 0; the last one repeats.
int tierOf(const Snapshot& hero) {
    const int got = hero.chargeprizegotamt();
    if (got <= 0) return 0;
    if (got < kSecondTier) return 1;
    return got < kRepeatingTier ? 2 : 3;
}

int tierAmount(int tier) {
    return kTiers[std::min<int>(tier, kTiers.size() - 1)].amount;
}

bool tierIsDue(const Snapshot& hero) {
    if (hero.currencycharge() <= 0) return false;
    switch (tierOf(hero)) {
        case 0: return hero.totalcharge() >= kFirstTier;
        case 1: return hero.totalcharge() >= kSecondTier;
        default: return hero.totalcharge() - hero.chargeprizegotamt() >= kRepeatingTier;
    }
}

bool wasCharged(Player& player, int price) {
    return std::ranges::count(player.role().charge().charged(), price) > 0;
}

PBChargeListPush offerList(Player& player) {
    PBChargeListPush list;
    for (const Offer& offer : kOffers) {
        PBChargeData& data = *list.add_data();
        data.set_amt(offer.price);
        data.set_firstadd(offer.firstBonus);
        data.set_add(offer.bonus);
        data.set_firstdesc(offer.firstDesc);
        data.set_desc(offer.desc);
        data.set_recommand(offer.recommended);
        data.set_charged(wasCharged(player, offer.price));
    }
    return list;
}

PBChargePrizePush tierList() {
    PBChargePrizePush tiers;
    for (const Tier& tier : kTiers) {
        PBChargePrizeData& data = *tiers.add_prizedata();
        data.set_amt(tier.amount);
        for (const Prize& prize : tier.prizes) *data.add_prizes() = prize.message();
    }
    return tiers;
}

void pushOffers(Call& call) {
    Player player = call.player();
    call.push(kChargeListPush, offerList(player));
    call.push(kChargePrizePush, tierList());
}

/// The highest level whose charge the diamonds bought reach.
int vipLevelOf(const StaticData& data, int totalCharge) {
    const auto& charges = data.vipCharges();
    return static_cast<int>(std::ranges::count_if(charges, [&](int charge) { return charge <= totalCharge; }));
}

Reply<MsgPaymentOrderResponse> order(Call& call, const MsgPaymentOrderRequest&) {
    Player player = call.player();
    ChargeState& state = *player.role().mutable_charge();
    state.set_last_order(state.last_order() + 1);
    const std::string id = fmt::format("T{}-{}", call.session().roleId, state.last_order());
    state.add_open_orders(id);
    while (state.open_orders_size() > kOpenOrdersKept) state.mutable_open_orders()->erase(state.open_orders().begin());
    MsgPaymentOrderResponse reply;
    reply.set_order(id);
    return reply;
}

void claimPrize(Call& call, const MsgChargePrizeRequest& request) {
    Player player = call.player();
    const int tier = tierOf(player.snapshot());
    if (request.prizeamt() != tierAmount(tier) || !tierIsDue(player.snapshot())) {
        return (void)call.refuse("This prize is not yours to take yet.");
    }
    for (const Prize& prize : kTiers[std::min<int>(tier, kTiers.size() - 1)].prizes) player.grant(prize);
    // Once the tiers repeat, the amount taken grows by a tier each time.
    const int repeats = static_cast<int>(kTiers.size());
    const int got = tier < repeats ? request.prizeamt() : player.snapshot().chargeprizegotamt() + kRepeatingTier;
    player.set(Standing::ChargePrizeGot, got);
    call.push(kChargePrizePush, tierList());
    MsgNotify notice;
    notice.set_type(NOTIFY_INFO);
    notice.set_msg("The prize of your charge is yours. Enjoy!");
    call.push(kNotifyPush, notice);
}

int centsOf(const std::string& text) {
    int cents = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cents);
    return error == std::errc() && end == text.data() + text.size() ? cents : 0;
}

}  // namespace

bool settleTestPurchase(Call& call, const std::string& orderId, const std::string& amount) {
    Player player = call.player();
    ChargeState& state = *player.role().mutable_charge();
    const auto open = std::ranges::find(state.open_orders(), orderId);
    const int cents = centsOf(amount);
    const auto offer =
        std::ranges::find_if(kOffers, [&](const Offer& one) { return one.price * kCentsPerUnit == cents; });
    if (open == state.open_orders().end() || offer == kOffers.end()) {
        spdlog::warn("test purchase: order {} of {} cents is not open, or matches no offer", orderId, amount);
        return false;
    }
    state.mutable_open_orders()->erase(open);

    const bool first = !wasCharged(player, offer->price);
    const int bought = offer->price * kDiamondsPerUnit;
    const int diamonds = bought + (first ? offer->firstBonus : offer->bonus);
    if (first) state.add_charged(offer->price);
    player.add(Purse::Diamonds, diamonds);
    const int total = player.snapshot().totalcharge() + bought;
    const int level = std::max(vipLevelOf(call.data(), total), player.snapshot().viplevel());
    if (level != player.snapshot().viplevel()) player.set(Standing::VipLevel, level);
    player.add(Purse::TotalCharge, bought);
    player.set(Standing::CurrencyCharge, player.snapshot().currencycharge() + bought);

    MsgChargeResultNotify result;
    result.set_result(true);
    result.set_orderid(orderId);
    result.set_chargeamount(diamonds);
    result.set_chargetotal(total);
    call.push(kChargeResultPush, result);
    call.push(kChargeListPush, offerList(player));
    spdlog::info("test purchase: order {} paid {} cents, {} diamonds (a test: no money was taken)", orderId, cents,
                 diamonds);
    return true;
}

void addChargeRules(RuleTable& rules) {
    rules.add(kPaymentOrder, order);
    rules.add(kChargePrizeGet, claimPrize);
    rules.on(Moment::LoggedIn, pushOffers);
}

}  // namespace qan::server
