// The shop: five counters of goods for coins, diamonds, reputation, metal or other items. The arena's counter sells for
// the credit that bouts earn, the raid's for the metal that bosses drop; the goods of the VIP counter need a VIP level,
// and each player may buy them only so often.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "PBItem.pb.h"
#include "PBShop.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

enum class Pay { Money, Diamonds, Credit, Metal, Item };

// An amount of 0 marks an unused slot of a good's prices, and both `list` and `buy` pass over it.
// For `Pay::Item` the amount is how many of the item are asked.
struct Price {
    Pay pay = Pay::Money;
    int amount = 0;
    int itemId = 0;  ///< For `Pay::Item`.
    int before = 0;  ///< A diamond price before its discount; 0 for none.
};

// The uuid is what a purchase names and also the key under which the role's purchases are counted.
// Renaming one therefore starts its count over, and two goods sharing one would share a limit.
struct Good {
    const char* uuid;
    int itemId;
    int count;
    // Charged together, not offered as a choice: goods-tart costs 1500 coins and 10 diamonds.
    std::array<Price, 2> prices;
    ShopItemState state = SHOP_ITEM_PLAIN;
    int needVip = 0;
    int perRole = -1;  ///< Purchases allowed to one player; -1 for no limit.
};

// The goods are only viewed, not owned, so they must lie in arrays that outlast the counter, as
// the constants below do.
struct Counter {
    const char* title;
    std::span<const Good> goods;
};

constexpr Price money(int amount) {
    return {Pay::Money, amount};
}
// The 0 between them fills the unused item id: diamonds(30, 45) asks 30 and shows 45 as the former
// price.
constexpr Price diamonds(int amount, int before = 0) {
    return {Pay::Diamonds, amount, 0, before};
}
constexpr Price credit(int amount) {
    return {Pay::Credit, amount};
}
constexpr Price metal(int amount) {
    return {Pay::Metal, amount};
}
// The arguments are in the opposite order to the fields: items(25, 4) asks four of item 25.
constexpr Price items(int itemId, int count) {
    return {Pay::Item, count, itemId};
}

constexpr Good kArenaGoods[] = {
    {"arena-horn", 6, 1, {credit(150)}},
    {"arena-shell", 25, 2, {credit(240)}},
    {"arena-ring", 204, 1, {credit(600)}, SHOP_ITEM_RECOMMENDED},
    {"arena-eye", 205, 1, {credit(900)}},
    {"arena-shield", 206, 1, {credit(800)}, SHOP_ITEM_HOT},
    {"arena-ring-plan", 1204, 1, {credit(400)}},
};

constexpr Good kMedalGoods[] = {
    {"medal-tome", 26, 1, {metal(60)}, SHOP_ITEM_HOT},
    {"medal-sack", 4, 1, {metal(120)}},
    {"medal-robe-plan", 1201, 1, {metal(300)}},
    {"medal-ring", 304, 1, {metal(800)}},
    {"medal-shield", 306, 1, {metal(900)}, SHOP_ITEM_RECOMMENDED},
    {"medal-fists", 302, 1, {metal(1000)}},
};

constexpr Good kGoods[] = {
    {"goods-tart", 1, 5, {money(1500), diamonds(10)}},
    {"goods-picnic", 2, 3, {diamonds(30, 45)}, SHOP_ITEM_DISCOUNT},
    {"goods-purse", 3, 1, {credit(120)}},
    {"goods-stone", 23, 10, {money(2500)}},
    {"goods-feather", 24, 5, {money(4000), metal(40)}},
    {"goods-shell", 25, 2, {diamonds(60)}, SHOP_ITEM_HOT},
    {"goods-tome", 26, 1, {diamonds(120), items(25, 4)}, SHOP_ITEM_RECOMMENDED},
};

constexpr Good kGear[] = {
    {"gear-cap", 100, 1, {money(800)}},
    {"gear-shirt", 101, 1, {money(800)}},
    {"gear-mittens", 102, 1, {money(1000)}},
    {"gear-shoes", 103, 1, {money(1000)}},
    {"gear-ring", 104, 1, {credit(200)}},
    {"gear-dagger", 107, 1, {money(1500), diamonds(15)}},
    {"gear-hat", 200, 1, {diamonds(80), metal(120)}},
    {"gear-axe", 207, 1, {diamonds(150, 200)}, SHOP_ITEM_DISCOUNT},
};

// The last two numbers are the VIP level needed and the purchases allowed. The limit counts
// purchases, not pieces: vip-sack comes two at a time and may be bought three times, which makes
// six pieces.
constexpr Good kVipGoods[] = {
    {"vip-gift", 5, 1, {diamonds(20, 50)}, SHOP_ITEM_DISCOUNT, 1, 1},
    {"vip-sack", 4, 2, {diamonds(60)}, SHOP_ITEM_HOT, 1, 3},
    {"vip-horn", 6, 3, {diamonds(40)}, SHOP_ITEM_PLAIN, 2, 5},
    {"vip-crown", 300, 1, {diamonds(500)}, SHOP_ITEM_RECOMMENDED, 3, 1},
    {"vip-medal", 305, 1, {diamonds(800), items(26, 2)}, SHOP_ITEM_HOT, 4, 1},
    {"vip-stars", 307, 1, {diamonds(1200)}, SHOP_ITEM_RECOMMENDED, 5, 1},
};

/// In the order of the numbers that the client asks for: the arena's button 0, the raid's medal button 1, the roster's
/// offer for an empty gear slot 2.
constexpr std::array kCounters = {
    Counter{"Arena", kArenaGoods}, Counter{"Medals", kMedalGoods}, Counter{"Gear", kGear},
    Counter{"Goods", kGoods},      Counter{"VIP", kVipGoods},
};

/// What a request for no counter in particular opens (the town's shop), and what the VIP rights page asks for.
constexpr int kAskedForAny = -1;
constexpr int kAskedForVip = -2;
// These two are positions in kCounters and must be changed along with its order.
constexpr int kGoodsCounter = 3;
constexpr int kVipCounter = 4;

// The result is always a valid index into kCounters, so callers use it unchecked. The VIP request
// has to be tested first, since it is negative and would otherwise open the goods: -2 gives 4,
// while -1, -7 and 5 all give 3, and 0 to 4 stand for themselves.
int counterFor(int asked) {
    if (asked == kAskedForVip) return kVipCounter;
    if (asked == kAskedForAny || asked < 0 || asked >= std::ssize(kCounters)) return kGoodsCounter;
    return asked;
}

// An item price has no purse. It would fall through to coins here, so `buy` must send it to
// takeItems before asking for a purse.
Purse purseOf(Pay pay) {
    switch (pay) {
        case Pay::Money: return Purse::Money;
        case Pay::Diamonds: return Purse::Diamonds;
        case Pay::Credit: return Purse::Credit;
        case Pay::Metal: return Purse::Metal;
        case Pay::Item: break;
    }
    return Purse::Money;
}

// Each way of paying has its own extension of the price message, so a new `Pay` needs a case here
// as well as in purseOf; without one its line would go out empty.
void describePrice(const Price& price, PBShopBuyPrice& line) {
    switch (price.pay) {
        case Pay::Money: line.SetExtension(PBShopMoneyBuyPrice::value, price.amount); break;
        case Pay::Credit: line.SetExtension(PBShopCreditBuyPrice::value, price.amount); break;
        case Pay::Metal: line.SetExtension(PBShopMetalBuyPrice::value, price.amount); break;
        case Pay::Diamonds:
            line.SetExtension(PBShopDiamondBuyPrice::value, price.amount);
            // Left unset for a price without a discount, so that no former price of 0 is sent.
            if (price.before > 0) line.SetExtension(PBShopDiamondBuyPrice::orgValue, price.before);
            break;
        case Pay::Item:
            line.SetExtension(PBShopItemBuyPrice::modelId, price.itemId);
            line.SetExtension(PBShopItemBuyPrice::count, price.amount);
            break;
    }
}

/// False when the bag holds fewer; the call's refusal then undoes what was taken.
bool takeItems(Player& player, int modelId, int count) {
    // A price may be spread over several stacks: four pieces from stacks of 3 and 2 take 3, then
    // 1. The bag is read and searched anew on each pass, because taking items may change it and
    // leave an earlier iterator stale.
    while (count > 0) {
        const auto& bag = player.snapshot().bagitems();
        const auto stack = std::ranges::find(bag, modelId, &ItemData::modelid);
        if (stack == bag.end()) return false;
        // A stack whose count is 0 is treated as one piece, so each pass lowers the count and the
        // loop comes to an end.
        const int taken = std::min(count, std::max(stack->count(), 1));
        if (!player.takeItem(stack->identifyid(), taken)) return false;
        count -= taken;
    }
    return true;
}

// Looks the uuid up with find, so that merely showing the counter adds no entry of 0 to the saved
// role.
int boughtOf(Player& player, const Good& good) {
    const auto& bought = player.role().shop().bought();
    const auto found = bought.find(good.uuid);
    return found == bought.end() ? 0 : found->second;
}

Reply<MsgShopListResponse> list(Call& call, const MsgShopListRequest& request) {
    Player player = call.player();
    const int index = counterFor(request.shopidx());
    MsgShopListResponse reply;
    // Answers with the counter really opened, which differs from the one asked when counterFor
    // fell back or resolved a special number.
    reply.set_shopidx(index);
    for (const Counter& counter : kCounters) reply.add_shoptitle(counter.title);
    for (const Good& good : kCounters[index].goods) {
        PBShopItem& item = *reply.add_shopitems();
        item.set_uuid(good.uuid);
        item.set_modelid(good.itemId);
        item.set_count(good.count);
        item.set_state(good.state);
        item.set_needviplvl(good.needVip);
        // Sent as it stands, so an unlimited good reaches the client as -1.
        item.set_restricttimeperrole(good.perRole);
        item.set_boughttime(boughtOf(player, good));
        for (const Price& price : good.prices) {
            if (price.amount > 0) describePrice(price, *item.add_buyprices());
        }
    }
    return reply;
}

/// Answered by the changes alone; the client asks for the counter again at once.
void buy(Call& call, const MsgShopBuyRequest& request) {
    // Whatever can be checked without a change is checked first. Payment and delivery follow, and
    // a refusal among those relies on the call undoing the changes already made.
    Player player = call.player();
    const int index = counterFor(request.shopidx());
    const auto goods = kCounters[index].goods;
    // Only the asked counter is searched, so a uuid from another counter is refused even though it
    // is on sale there.
    const auto good = std::ranges::find(goods, request.uuid(), &Good::uuid);
    if (good == goods.end()) return (void)call.refuse("That is no longer on sale.");
    if (player.snapshot().viplevel() < good->needVip) {
        return (void)call.refuse(fmt::format("That needs VIP level {}.", good->needVip));
    }
    const int bought = boughtOf(player, *good);
    // A limit of -1 skips the test, while a limit of 0 would sell none at all.
    if (good->perRole >= 0 && bought >= good->perRole) return (void)call.refuse("You have bought all you may of that.");

    // A later price can fail after an earlier one is paid: for gear-hat the 80 diamonds are gone
    // before the 120 metal are tried. The refusal has to give them back.
    for (const Price& price : good->prices) {
        if (price.amount <= 0) continue;
        if (price.pay == Pay::Item) {
            if (!takeItems(player, price.itemId, price.amount)) return (void)call.refuse("You lack what that costs.");
        } else if (!player.spend(purseOf(price.pay), price.amount)) {
            return (void)call.refuse(price.pay == Pay::Diamonds ? "You need more diamonds."
                                                                : "You cannot pay for that.");
        }
    }
    player.addItem(good->itemId, good->count);
    // Compared after the goods are in and any items paid have left, so it judges the bag as it
    // would end up. With 30 places open, 30 entries pass and 31 are refused.
    if (player.snapshot().bagitems_size() > player.snapshot().bagopen()) {
        return (void)call.refuse("Your bag is full.");
    }
    (*player.role().mutable_shop()->mutable_bought())[good->uuid] = bought + 1;
}

}  // namespace

void addShopRules(RuleTable& rules) {
    rules.add(kShopList, list);
    rules.add(kShopBuy, buy);
}

}  // namespace qan::server
