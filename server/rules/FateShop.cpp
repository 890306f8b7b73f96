// The fate shop, where hunt fragments buy fates.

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
    const bool roomy = player.snapshot().fatesinbag_size() < player.snapshot().fatebagamount();
    if (!fate || !isOffered(*fate) || !roomy || !player.spend(Purse::HuntDebris, fate->debrisneed())) return reply;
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
