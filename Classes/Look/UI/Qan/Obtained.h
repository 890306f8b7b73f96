#pragma once

#include <span>

#include "Data/Thing.h"

namespace qan {

/// How the toasts of what was got read, and where they come in the line of toasts.
struct ObtainedToasts {
    /// A text of a thing's name and count.
    const char* words = "Common.Obtained";
    /// The place of the first in the line, after the toasts that are shown with them.
    int after = 0;
};

/// Tells the player what they have just got: a toast a thing, with its picture, one after another. The empty thing
/// and an unknown model are left out.
///
///     request(kBuyFate, buy, [](const MsgBuyFateResponse* reply) {
///         if (reply) showObtained({{Thing::ofFate(reply->fate())}});
///     });
void showObtained(std::span<const Thing> things, ObtainedToasts toasts = {});

}  // namespace qan
