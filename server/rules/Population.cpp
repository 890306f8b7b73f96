// Room for more pets, bought with diamonds.

#include <fmt/format.h>

#include "PBTrade.pb.h"
#include "game/Call.h"
#include "rules/Population.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

constexpr int kMostPopulation = 500;

/// A purchase that cannot be made is refused with the reason.
Reply<protocol::MsgPopulationBuyResponse> buyPopulation(Call& call, const protocol::MsgPopulationBuyRequest&) {
    Player player = call.player();
    const int population = player.snapshot().population();
    if (population + kPopulationPlaces > kMostPopulation) return call.refuse("Your pets have all the room there is.");
    if (!player.spend(Purse::Diamonds, kPopulationPrice)) {
        return call.refuse(fmt::format("You need {} diamonds to make room for more pets.", kPopulationPrice));
    }
    player.set(Standing::Population, population + kPopulationPlaces);
    protocol::MsgPopulationBuyResponse reply;
    reply.set_populationbuy(kPopulationPlaces);
    return reply;
}

}  // namespace

void addPopulationRules(RuleTable& rules) {
    rules.add(kPopulationBuy, buyPopulation);
}

}  // namespace qan::server
