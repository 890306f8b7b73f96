// Room for more pets, bought with diamonds.

#include "PBTrade.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

constexpr int kPlacesPerPurchase = 5;
constexpr int kPrice = 50;
constexpr int kMostPopulation = 500;

/// A purchase that cannot be made answers 0 places, which the client explains itself.
Reply<protocol::MsgPopulationBuyResponse> buyPopulation(Call& call, const protocol::MsgPopulationBuyRequest&) {
    Player player = call.player();
    protocol::MsgPopulationBuyResponse reply;
    const int population = player.snapshot().population();
    if (population + kPlacesPerPurchase > kMostPopulation || !player.spend(Purse::Diamonds, kPrice)) return reply;
    player.set(Standing::Population, population + kPlacesPerPurchase);
    reply.set_populationbuy(kPlacesPerPurchase);
    return reply;
}

}  // namespace

void addPopulationRules(RuleTable& rules) {
    rules.add(kPopulationBuy, buyPopulation);
}

}  // namespace qan::server
