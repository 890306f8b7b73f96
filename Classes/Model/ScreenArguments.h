#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"

/// What the model and the base tell the screens that show something of their choosing; see the table of screens,
/// UI/Screens.h.
namespace qan {

/// For `QNScreenId::PrizePanel`: prizes, with a close button.
struct QNPrizePanel {
    std::string title;
    std::string tip;
    std::string okTitle;
    std::function<void()> onOk;  ///< Without it the button is disabled.
    std::vector<protocol::PBPrizeData> prizes;
};

/// For `QNScreenId::Levels`: coming from an instance's result, the screen announces the functions and missions that
/// the pass has brought.
enum class QNLevelsEntry { Anywhere, FromMap };

/// For `QNScreenId::PlayerTeam`: another player, and the pets that fight for them.
struct QNPlayerTeam {
    protocol::MsgPlayerLoginResponse player;
    std::vector<protocol::PetData> team;
};

/// For `QNScreenId::BossRaid`: called once the hub has closed.
using QNRaidHubClosed = std::function<void()>;

}  // namespace qan
