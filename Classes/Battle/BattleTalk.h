#pragma once

#include <functional>
#include <string>

#include "PBForward.h"

/// The talk windows of a replay. Each closes itself, and then calls back once.
namespace qan {

class QNBattleUnitModel;

/// `speaker` is null for a voice from nowhere.
void showBattleStory(const protocol::MsgBattleFrame& frame, const QNBattleUnitModel* speaker,
                     std::function<void()> onClosed);
void showBattleSubtitle(const std::string& sentence, std::function<void()> onClosed);

}  // namespace qan
