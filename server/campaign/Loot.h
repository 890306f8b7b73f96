#pragma once

#include <vector>

#include "campaign/CampaignData.h"

namespace qan::server {

class Call;

/// What one or more events yield.
struct Loot {
    int coins = 0;
    int experience = 0;
    std::vector<Prize> things;  ///< Items and pets.

    /// Adds the event's coins and experience, and rolls for its drops.
    void gather(Call& call, const Stage& stage, const Event& event);
    /// Adds what the event gives just once, if the role has not had it.
    void gatherGifts(Call& call, const Stage& stage, const Event& event);
};

/// Which gains the client is told to list on screen. It lists some by itself, from the grid or the result.
enum class Listed { Nothing, Things, CoinsAndThings };

/// Pushes at most one change that is to be listed, since the map keeps only one for the battle at hand.
/// The experience goes to the hero and to every pet that fights.
void give(Call& call, const Stage& stage, const Loot& loot, Listed listed);

}  // namespace qan::server
