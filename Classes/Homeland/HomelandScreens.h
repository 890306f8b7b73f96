#pragma once

/// The way into the town, for other features.
namespace qan {

class QNSceneLayer;

/// The home screen, to which the login and the first battles give way.
QNSceneLayer* makeTownScene();

}  // namespace qan
