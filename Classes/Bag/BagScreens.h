#pragma once

#include "PBEquip.pb.h"
#include "PBItem.pb.h"
#include "UI/Screens.h"

/// What the bag's sub-pages and pop-ups are told when they open through the table of screens.
namespace qan {

/// For `QNScreenId::Crafting`: the drawing or the piece of gear whose recipe it shows, as a copy, since the craft
/// takes it out of the bag.
struct QNCraftingEntry {
    protocol::ItemData item;
};

template <>
struct QNScreenArgument<QNScreenId::Crafting> {
    using type = QNCraftingEntry;
};
/// For `QNScreenId::DropSources`: the material, with the stages that drop it.
template <>
struct QNScreenArgument<QNScreenId::DropSources> {
    using type = protocol::SyntheticInfo;
};

}  // namespace qan
