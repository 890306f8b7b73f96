#pragma once

/// The way into the campaign's screens, for other features.
namespace qan {

class QNSceneLayer;

/// Coming from an instance's result, the screen announces the functions and missions that the pass has brought.
QNSceneLayer* makeLevelScene(bool enterFromMap = false);
QNSceneLayer* makeSuperLevelScene();

}  // namespace qan
