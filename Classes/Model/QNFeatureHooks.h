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
    /// Whether the player has come from the chat to pick something to link: the bag and the fate bag then offer to
    /// send what is tapped to the chat, in place of their usual actions.
    std::function<bool()> isChatLinking = [] { return false; };
    /// Appends a link to an item (kind 0, model and instance ids) or a fate (kind 2, likewise) to the chat's input.
    std::function<void(int kind, int modelId, int instanceId)> linkToChat = kUnfilled;
    /// The town's chat, collapsed to its bar, or null when there is none.
    std::function<Node*()> makeTownChat = kUnmade;
};

inline QNFeatureHooks& featureHooks() {
    return QNFeatureHooks::sharedInstance();
}

}  // namespace qan
