#pragma once

#include <functional>
#include <vector>

#include "Data/QNGear.h"
#include "PBFate.pb.h"
#include "UI/Screens.h"
#include "core/Geometry.h"

/// What the pages and pop-ups of the pets are told when they open through the table of screens.
namespace qan {

/// For `QNScreenId::FateShop`: the offers, which the shop keeps as they are, and what the opener is told of each fate
/// bought (which the record has filed by then) and of the page's closing.
struct QNFateShopEntry {
    protocol::MsgOpenFateShopResponse offers;
    std::function<void(const protocol::PBFateData& fate)> buyFateNotify{};
    std::function<void()> closeShopNotify{};
};

/// What a choice pop-up answers the screen that opened it. Either may be empty; Back closes the pop-up itself.
struct QNGearChoiceAnswers {
    /// The piece chosen to be put on, by its `identifyId`.
    std::function<void(int identifyId)> equip{};
    /// The unit's own piece to be taken off: an item by its `identifyId`, a fate by the slot that it fills.
    std::function<void(int identifyIdOrSlot)> unequip{};
};

/// For `QNScreenId::GearChoice` and `QNScreenId::FateChoice`: the unit whose slot is filled, the pieces that may fill
/// it, what the opener is told of the choice, and the pop-up's size. The opener places it.
template <class Entry>
struct QNGearChoiceEntry {
    int targetId = 0;
    std::vector<Entry> candidates;
    QNGearChoiceAnswers answers{};
    Size size;
    /// Shows where each piece sits, with no button that would change anything.
    bool readOnly = false;
};

template <>
struct QNScreenArgument<QNScreenId::FateShop> {
    using type = QNFateShopEntry;
};
template <>
struct QNScreenArgument<QNScreenId::GearChoice> {
    using type = QNGearChoiceEntry<QNEquipInfoData>;
};
template <>
struct QNScreenArgument<QNScreenId::FateChoice> {
    using type = QNGearChoiceEntry<QNFateInfoData>;
};

}  // namespace qan
