#pragma once

#include "Data/QNLevelProgress.h"

/// All that other features know of an instance's map.
namespace qan {

class QNSceneLayer;

/// The screen of the instance that the server has let the player into. Null when its map cannot be loaded, of which
/// the player has then been told on the running screen.
QNSceneLayer* makeMapScene(const protocol::MsgEnterInstResponse& entry, QNLevelKind kind);

/// Plays the meeting with a demon over the running screen, and then shows the board of the player's first demon.
void meetDemon();

}  // namespace qan
