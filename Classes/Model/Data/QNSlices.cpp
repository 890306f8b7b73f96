/*
 * Turns a set of changed slices into one notification for each, and lets a node watch several as
 * one. `announceSlices` numbers each announcement before posting; an observer compares that number
 * with the last it heard, so it runs once however many of its slices changed.
 */
#include "Data/QNSlices.h"

#include <memory>

#include "Data/QNDataEvents.h"
#include "core/NotificationCenter.h"
#include "scene/Node.h"

namespace qan {
namespace {

// Indexed by `QNSlice`, so the names must keep the enum's order.
constexpr const char* kSliceEvents[kSliceCount] = {
    "PetsChanged",     "BagChanged",     "FatesChanged",     "GearChanged", "PursesChanged", "FormationChanged",
    "MissionsChanged", "HeroChanged",    "UIMessageChanged", "ChatChanged", kUISignChanged,  "ShopChanged",
    "ChargeChanged",   "EscortsChanged", "ArenaChanged",     "RaidChanged", "RanksChanged",
};

/// Counts the announcements, so that an observer of several slices can tell one from the next.
uint64_t g_announcements = 0;

}  // namespace

const char* sliceEvent(QNSlice slice) {
    return kSliceEvents[static_cast<int>(slice)];
}

void announceSlices(QNSlices changed) {
    if (changed.empty()) return;
    ++g_announcements;
    for (int index = 0; index < kSliceCount; ++index) {
        const auto slice = static_cast<QNSlice>(index);
        if (changed.has(slice)) NotificationCenter::sharedInstance().post(sliceEvent(slice));
    }
}

void observeSlices(Node& node, QNSlices slices, std::function<void()> observer) {
    auto shared = std::make_shared<std::function<void()>>(std::move(observer));
    // Shared by all the handlers of this call; starting at 0 lets the first announcement through,
    // as its number is at least 1.
    auto heard = std::make_shared<uint64_t>(0);
    for (int index = 0; index < kSliceCount; ++index) {
        const auto slice = static_cast<QNSlice>(index);
        if (!slices.has(slice)) continue;
        node.observeWhileOnStage(sliceEvent(slice), [shared, heard] {
            if (std::exchange(*heard, g_announcements) == g_announcements) return;
            (*shared)();
        });
    }
}

}  // namespace qan
