#pragma once

#include <functional>

#include "PBFate.pb.h"
#include "UI/Screens.h"

/// What the fates' pop-ups are told when they open through the table of screens.
namespace qan {

/// For `QNScreenId::FateReveal`: the fate just hunted, and what a tap on the board does with it.
struct QNFateReveal {
    protocol::PBFateData fate;
    std::function<void()> onTaken;
};

template <>
struct QNScreenArgument<QNScreenId::FateReveal> {
    using type = QNFateReveal;
};

}  // namespace qan
