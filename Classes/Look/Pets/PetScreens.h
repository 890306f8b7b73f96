#pragma once

#include <functional>
#include <vector>

#include "Data/QNGear.h"
#include "PBFate.pb.h"
#include "UI/Screens.h"
#include "core/Geometry.h"

/// What the pages and pop-ups of the pets are told when they open through the table of screens.
namespace qan {

class QNPetCardListener;

/// For `QNScreenId::FateShop`: the offers, which the shop keeps as they are, and what the opener is told of each fate
/// bought (which the record has filed by then) and of the page's closing.
struct QNFateShopEntry {
    protocol::MsgOpenFateShopResponse offers;
    std::function<void(const protocol::PBFateData& fate)> buyFateNotify{};
    std::function<void()> closeShopNotify{};
};

/// For `QNScreenId::GearChoice` and `QNScreenId::FateChoice`: the unit whose slot is filled, the pieces that may fill
/// it, who is told of the choice, and the pop-up's size. The opener places it.
template <class Entry>
struct QNGearChoiceEntry {
    int targetId = 0;
    std::vector<Entry> candidates;
    QNPetCardListener* listener = nullptr;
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
