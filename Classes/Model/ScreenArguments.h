#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PBDemonor.pb.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"

/// What the model and the base tell the screens that show something of their choosing; see the table of screens,
/// UI/Screens.h.
namespace qan {

/// What a prize panel becomes once its wait is over.
struct QNPrizeReady {
    std::string tip;
    std::string okTitle;
    std::function<void()> onOk;
};

/// For `QNScreenId::PrizePanel`: prizes, with a close button.
struct QNPrizePanel {
    std::string title;
    std::string tip;
    std::string okTitle;
    std::function<void()> onOk;  ///< Without it the button is disabled.
    std::vector<protocol::PBPrizeData> prizes;
    /// While positive, the tip counts these seconds down in the words of `describeWait`, and at zero the panel turns
    /// into `ready`.
    int64_t waitSeconds = 0;
    std::function<std::string(int64_t left)> describeWait;
    QNPrizeReady ready;
};

/// For `QNScreenId::Levels`: coming from an instance's result, the screen announces the functions and missions that
/// the pass has brought; pointing at a stage, it turns to its level and an arrow with a hint stands at the stage.
struct QNLevelsEntry {
    struct Pointing {
        /// Both from 0, in the order of the normal levels and of a level's stages.
        int levelIndex = 0;
        int instIndex = 0;
        std::string hint;
    };
    bool fromMap = false;
    std::optional<Pointing> pointAt{};
};

/// For `QNScreenId::PlayerTeam`: another player, and the pets that fight for them.
struct QNPlayerTeam {
    protocol::MsgPlayerLoginResponse player;
    std::vector<protocol::PetData> team;
};

/// For `QNScreenId::BossRaid`: called once the hub has closed.
using QNRaidHubClosed = std::function<void()>;

/// For `QNScreenId::RaidDetail`: the demon whose board it is.
using QNRaidDetail = protocol::DemonorData;

/// For `QNScreenId::RaidTeam`: called as its button begins the battle, once the screen has closed.
struct QNRaidTeam {
    std::function<void()> onBeginBattle;
};

}  // namespace qan
