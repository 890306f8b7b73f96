#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace qan {

class Node;
class QNSceneLayer;

/// All that the game's base asks of its features, which it may not include, but for opening their screens: that goes
/// through the table of screens, UI/Screens.h. The features fill the entries; one that is left alone does nothing.
struct QNFeatureHooks : Singleton<QNFeatureHooks> {
    static constexpr auto kUnfilled = [](const auto&...) {};
    static constexpr auto kUnmade = [](const auto&...) { return nullptr; };
    using Text = const std::string&;

    /// Turns the level screen to a page, and points an arrow with a hint at one of its instances.
    std::function<void(QNSceneLayer& levelScene, int levelIndex, int instIndex, Text hint)> pointAtInstance = kUnfilled;
    /// Pops up the news that a function has opened, and returns the pop-up, or null. It calls back once it has closed.
    std::function<Node*(int functionId, std::function<void()> onClosed)> showNewFunction = kUnmade;

    /// While the chat's big panel is open, the town's buildings and icons ignore taps.
    std::function<bool()> isChatExpanded = [] { return false; };
    /// The town's chat, collapsed to its bar, or null when there is none.
    std::function<Node*()> makeTownChat = kUnmade;
};

inline QNFeatureHooks& featureHooks() {
    return QNFeatureHooks::sharedInstance();
}

}  // namespace qan
