#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace qan {

/// What the services and the data manager put on the running screen. An entry that is left alone does nothing.
struct QNScreenHooks : Singleton<QNScreenHooks> {
    static constexpr auto kUnfilled = [](const auto&...) {};
    using Text = const std::string&;
    using Action = std::function<void()>;

    // A dialog closes itself, and then runs the action of the button that was pressed, if it has one.
    std::function<void(Text message, Text titleKey)> showDialog = kUnfilled;
    std::function<void(Text message)> showWarningDialog = kUnfilled;
    std::function<void(Text message, Action onOk, Action onCancel)> showConfirmDialog = kUnfilled;

    /// A white toast, shown at once.
    std::function<void(Text line)> showPopInfo = kUnfilled;
    std::function<void(Text line)> addRollMessage = kUnfilled;
    /// The overlay blocks input at once and shows after half a second.
    std::function<void(bool animate)> showNetworkLoading = kUnfilled;
    Action hideNetworkLoading = kUnfilled;
    Action removePopLayer = kUnfilled;
    Action gotoChargeUI = kUnfilled;
    Action reloginGame = kUnfilled;
};

inline QNScreenHooks& screenHooks() {
    return QNScreenHooks::sharedInstance();
}

}  // namespace qan
