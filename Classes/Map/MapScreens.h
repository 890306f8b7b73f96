#pragma once

#include <string>
#include "Data/QNLevelProgress.h"

#include "PBLevel.pb.h"
#include "UI/Screens.h"

/// All that other features know of an instance's map.
namespace qan {

/// For `QNScreenId::Map`: the instance that the server has let the player into. The map opens nothing when it cannot
/// be loaded, of which the player is then told on the running screen.
struct QNMapEntry {
    protocol::MsgEnterInstResponse entry;
    QNLevelKind kind = QNLevelKind::Normal;
};

template <>
struct QNScreenArgument<QNScreenId::Map> {
    using type = QNMapEntry;
};

/// Shows the board of a passed instance over the running screen, as a stage does at its end.
void showPassBoard(const protocol::InstPassed& pass, QNLevelKind kind);

/// A stage's tile map as the maps draw it, whose tiles are see-through when `hidden`. Null when the file or a picture
/// cannot be read.
Node* makeTileMap(const std::string& file, bool hidden);

/// Plays the meeting with a demon over the running screen, and then shows the board of the player's first demon.
void meetDemon();

}  // namespace qan
