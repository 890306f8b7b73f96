#pragma once

#include <span>

#include "Data/Thing.h"

namespace qan {

/// Tells the player what they have just got: a toast a thing, with its picture, one after another. The empty thing
/// and an unknown model are left out.
///
///     request(kBuyFate, buy, [](const MsgBuyFateResponse* reply) {
///         if (reply) showObtained({{Thing::ofFate(reply->fate())}});
///     });
void showObtained(std::span<const Thing> things);

}  // namespace qan
