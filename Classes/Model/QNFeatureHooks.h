#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PBForward.h"
#include "core/Singleton.h"

namespace qan {

class Node;
class QNSceneLayer;
enum class QNMenuId;

/// What the prize pop-up is to show.
struct QNPrizePanel {
    std::string title;
    std::string tip;
    std::string okTitle;
    std::function<void()> onOk;  ///< Without it the button is disabled.
};

/// All that the game's base asks of its features, which it may not include. The application delegate fills the
/// entries; one that is left alone does nothing.
struct QNFeatureHooks : Singleton<QNFeatureHooks> {
    static constexpr auto kUnfilled = [](const auto&...) {};
    static constexpr auto kUnmade = [](const auto&...) { return nullptr; };
    using Text = const std::string&;

    /// Replaces the running screen by a login scene that does not log in by itself.
    std::function<void()> returnToLogin = kUnfilled;

    std::function<void(QNMenuId)> openMenuEntry = kUnfilled;
    std::function<QNSceneLayer*()> makeLevelScene = kUnmade;
    /// Turns the level screen to a page, and points an arrow with a hint at one of its instances.
    std::function<void(QNSceneLayer& levelScene, int levelIndex, int instIndex, Text hint)> pointAtInstance = kUnfilled;
    std::function<Node*()> makeMissionLayer = kUnmade;
    /// Pops up the news that a function has opened, and returns the pop-up, or null. It calls back once it has closed.
    std::function<Node*(int functionId, std::function<void()> onClosed)> showNewFunction = kUnmade;

    /// While the chat's big panel is open, the town's buildings and icons ignore taps.
    std::function<bool()> isChatExpanded = [] { return false; };
    /// A chat line has arrived. `senderId` is 0 outside the world channel.
    std::function<void(int channel, Text sender, Text line, int senderId)> receiveChat = kUnfilled;
    std::function<void(int channel, Text sender, Text receiver, Text line)> receivePrivateChat = kUnfilled;

    /// Pops up the charge screen on its VIP page.
    std::function<void()> showVipPage = kUnfilled;
    std::function<void(Text notice)> showNoticeBoard = kUnfilled;
    /// Pops up prizes, with a close button and without animation.
    std::function<void(const QNPrizePanel&, const std::vector<protocol::PBPrizeData>&)> showPrizePanel = kUnfilled;
    /// Pushes the screen on which pets are fed to others.
    std::function<void()> showPetUpgrade = kUnfilled;
    std::function<void()> showEquipUpgrade = kUnfilled;
    std::function<void(const protocol::DemonorData&)> showDemonDetail = kUnfilled;
    /// Pops up the hub of the raids, which calls back once it has closed.
    std::function<void(std::function<void()> onClosed)> showDemonHub = kUnfilled;
    /// Pushes the screen of another player's team; `team` holds the pets that fight.
    std::function<void(const protocol::MsgPlayerLoginResponse& player, const std::vector<protocol::PetData>& team)>
        showPlayerFormation = kUnfilled;
};

inline QNFeatureHooks& featureHooks() {
    return QNFeatureHooks::sharedInstance();
}

}  // namespace qan
