#pragma once

/// The negative numbers that stand where a pet id could. The hero's code differs between the two sets.
namespace qan {

// What a formation slot holds.
constexpr int kSlotLocked = -1;
constexpr int kSlotEmpty = -2;
constexpr int kSlotHero = -3;

// Who holds a piece of equipment or a fate, and whose attributes a push changes.
constexpr int kOwnerHero = -1;
constexpr int kOwnerBag = -2;

constexpr bool isPetId(int code) {
    return code >= 0;
}

}  // namespace qan
