#pragma once

#include <functional>
#include <optional>

#include "PBCampaign.pb.h"
#include "UI/Screens.h"

/// What other features know of the seven days' board, which they open through the table of screens.
namespace qan {

/// The id of the server's campaign that holds the seven days' rewards.
inline constexpr int kLoginDaysCampaign = 8;

/// For `QNScreenId::LoginDays`: rewards to show at once, after the first claim of which the board closes, and what
/// follows its closing. Without them the board asks for the rewards itself, and stays open until the player closes it.
struct QNLoginDaysGreeting {
    std::optional<protocol::MsgCampaignOpenResponse> campaign;
    std::function<void()> onClosed;
};

template <>
struct QNScreenArgument<QNScreenId::LoginDays> {
    using type = QNLoginDaysGreeting;
};

}  // namespace qan
