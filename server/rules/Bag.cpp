// The item bag: using what can be used, selling what can be sold, and buying more cells.

#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "rules/CellPrices.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

const ItemData* inBag(const Player& player, int identifyId) {
    const auto& bag = player.snapshot().bagitems();
    const auto found = std::ranges::find(bag, identifyId, &ItemData::identifyid);
    return found == bag.end() ? nullptr : &*found;
}

/// One of a stack is used at a time.
Reply<MsgUseItemResponse> use(Call& call, const MsgUseItemRequest& request) {
    Player player = call.player();
    const ItemData* item = inBag(player, request.identifyid());
    const StaticData::Item* model = item ? call.data().item(item->modelid()) : nullptr;
    if (!model || !model->use) return call.refuse("That cannot be used.");
    const Prize prize = *model->use;
    if (!player.takeItem(request.identifyid())) return call.refuse("That cannot be used.");
    player.grant(prize);
    player.showGains();
    MsgUseItemResponse reply;
    reply.set_result(true);
    return reply;
}

/// The whole stack is sold; the client hears of it only by the pushes.
void sell(Call& call, const MsgSellItemRequest& request) {
    Player player = call.player();
    const ItemData* item = inBag(player, request.identifyid());
    const StaticData::Item* model = item ? call.data().item(item->modelid()) : nullptr;
    if (!model || !model->model.sellable()) return void(call.refuse("That cannot be sold."));
    const int coins = item->price() * item->count();
    if (!player.takeItem(request.identifyid(), item->count())) return void(call.refuse("That cannot be sold."));
    player.add(Purse::Money, coins);
}

/// Prices count from the cells bought so far.
Reply<MsgExpandItemBagResponse> buyCells(Call& call, const MsgExpandItemBagRequest& request) {
    Player player = call.player();
    Snapshot& hero = *player.role().mutable_snapshot();
    if (request.num() < 1 || request.num() > hero.sellbagcnt()) return call.refuse("The bag cannot grow by so much.");
    if (const auto refusal = payForCells(player, hero.buybagcnt(), request.num())) return call.refuse(*refusal);
    hero.set_bagopen(hero.bagopen() + request.num());
    hero.set_buybagcnt(hero.buybagcnt() + request.num());
    hero.set_sellbagcnt(hero.sellbagcnt() - request.num());

    MsgExpandItemBagResponse reply;
    reply.set_bagsize(hero.bagopen());
    reply.set_curraddsize(hero.buybagcnt());
    reply.set_maxaddsize(hero.sellbagcnt());
    return reply;
}

}  // namespace

void addBagRules(RuleTable& rules) {
    rules.add(kUseItem, use);
    rules.add(kSellItem, sell);
    rules.add(kExpandItemBag, buyCells);
}

}  // namespace qan::server
