#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PBForward.h"
#include "core/Singleton.h"

namespace qan {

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
    using Text = const std::string&;

    /// Replaces the running screen by a login scene that does not log in by itself.
    std::function<void()> returnToLogin = kUnfilled;

    /// A chat line has arrived. `senderId` is 0 outside the world channel.
    std::function<void(int channel, Text sender, Text line, int senderId)> receiveChat = kUnfilled;
    std::function<void(int channel, Text sender, Text receiver, Text line)> receivePrivateChat = kUnfilled;

    /// Pops up the charge screen on its VIP page.
    std::function<void()> showVipPage = kUnfilled;
    std::function<void(Text notice)> showNoticeBoard = kUnfilled;
    /// Pops up one prize, with a close button and without animation.
    std::function<void(const QNPrizePanel&, const protocol::PBPrizeData&)> showPrizePanel = kUnfilled;
    /// Pushes the screen of another player's team; `team` holds the pets that fight.
    std::function<void(const protocol::MsgPlayerLoginResponse& player, const std::vector<protocol::PetData>& team)>
        showPlayerFormation = kUnfilled;
};

inline QNFeatureHooks& featureHooks() {
    return QNFeatureHooks::sharedInstance();
}

}  // namespace qan
