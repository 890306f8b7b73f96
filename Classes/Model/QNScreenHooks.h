#pragma once

#include <functional>
#include <string>

#include "ScreenArguments.h"
#include "core/Singleton.h"

namespace qan {

/// All that the model asks of the screens, which it may not include: the loading overlay, the standard message boxes
/// and the lines over the running screen. `installScreenHooks` fills the entries at launch; one that is left alone
/// does nothing.
struct QNScreenHooks : Singleton<QNScreenHooks, SingletonRank::Service> {
    static constexpr auto kUnfilled = [](const auto&...) {};
    using Text = const std::string&;
    using Action = std::function<void()>;

    std::function<void(bool animate)> showNetworkLoading = kUnfilled;
    std::function<void()> hideNetworkLoading = kUnfilled;

    /// One button, under the title of that text key; see `Localize/DialogTitles.h`.
    std::function<void(Text message, Text titleKey)> showDialog = kUnfilled;
    std::function<void(Text message)> showWarningDialog = kUnfilled;
    /// Two buttons: OK and, when `onCancel` is set, an action for the other.
    std::function<void(Text message, Action onOk, Action onCancel)> showConfirmDialog = kUnfilled;

    /// A line that floats up over the running screen.
    std::function<void(Text line)> showPopInfo = kUnfilled;
    /// The server's notices: a dialog under the title of that text key, or a line. They are shown one at a time, and
    /// only the latest few of those that wait; see `UI/Notices.h`.
    std::function<void(Text message, Text titleKey)> showNotice = kUnfilled;
    std::function<void(Text line)> showNoticeLine = kUnfilled;
    /// Queues a line for the marquee.
    std::function<void(Text line)> addRollMessage = kUnfilled;
    std::function<void()> gotoChargeUI = kUnfilled;

    // The screens that the model opens, through the table of screens.

    /// Replaces the running screen by a login scene that does not log in by itself.
    std::function<void()> returnToLogin = kUnfilled;
    /// The charge screen on its VIP page, or where in the game it opens.
    std::function<void()> showVipPage = kUnfilled;
    std::function<void(Text notice)> showNoticeBoard = kUnfilled;
    std::function<void(const QNPrizePanel&)> showPrizePanel = kUnfilled;
    std::function<void(const QNPlayerTeam&)> showPlayerTeam = kUnfilled;

    /// At a logout: ends the tutorial and drops the pop-ups queued on the running screen, which need the player's
    /// data.
    std::function<void()> leavePlayer = kUnfilled;
};

inline QNScreenHooks& screenHooks() {
    return QNScreenHooks::sharedInstance();
}

}  // namespace qan
