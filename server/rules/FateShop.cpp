// The fate shop, where hunt fragments buy fates.

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "PBFate.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// Fates of the lowest qualities come from hunting alone.
constexpr int kLowestOffered = 2;

bool isOffered(const model::ModelFate& fate) {
    return fate.quality() >= kLowestOffered;
}

/// Every fate that is offered, as a copy at level 1, by quality and then by id.
Reply<MsgOpenFateShopResponse> openShop(Call& call, const MsgOpenFateShopRequest&) {
    std::vector<std::pair<int, int>> offers;  // Quality and id.
    for (const auto& [id, fate] : call.data().fates()) {
        if (isOffered(fate)) offers.emplace_back(fate.quality(), id);
    }
    std::ranges::sort(offers);

    MsgOpenFateShopResponse reply;
    for (const auto& [quality, id] : offers) {
        *reply.add_fates() = freshFate(id, *call.data().fate(id));
    }
    return reply;
}

/// The reply carries the fate, and the client files it itself: only the fragments are pushed.
Reply<MsgBuyFateResponse> buy(Call& call, const MsgBuyFateRequest& request) {
    Player player = call.player();
    MsgBuyFateResponse reply;
    const model::ModelFate* fate = call.data().fate(request.modelid());
    if (!fate || !isOffered(*fate)) return call.refuse("That fate is not on offer.");
    if (player.snapshot().fatesinbag_size() >= player.snapshot().fatebagamount()) {
        return call.refuse("Your fate bag is full. Put a fate on to make room.");
    }
    if (!player.spend(Purse::HuntDebris, fate->debrisneed())) {
        return call.refuse(fmt::format("You need {} fragments for this fate.", fate->debrisneed()));
    }
    if (const PBFateData* bought = player.addFate(request.modelid(), false)) {
        reply.set_result(true);
        *reply.mutable_fate() = *bought;
    }
    return reply;
}

}  // namespace

void addFateShopRules(RuleTable& rules) {
    rules.add(kOpenFateShop, openShop);
    rules.add(kBuyFate, buy);
}

}  // namespace qan::server
