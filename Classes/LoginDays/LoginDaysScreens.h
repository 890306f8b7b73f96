#pragma once

#include <functional>

#include "PBForward.h"

/// The way to the rewards for the first seven days of play, for other features.
namespace qan {

class QNSceneLayer;

/// The id of the server's campaign that holds the seven days' rewards.
inline constexpr int kLoginDaysCampaign = 8;

/// The board of the rewards, for `showPopup`. It asks for them when it enters the stage, and stays open until the
/// player closes it.
QNSceneLayer* makeLoginDaysBoard();
/// Shows these rewards at once, and closes after the first claim. In place of closing it calls `onClose`, which
/// closes the board.
QNSceneLayer* makeLoginDaysBoard(const protocol::MsgCampaignOpenResponse& campaign,
                                 std::function<void(QNSceneLayer& board)> onClose);

}  // namespace qan
