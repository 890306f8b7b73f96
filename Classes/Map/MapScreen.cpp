/*
 * Builds the map scene from the server's entry, or warns the player and returns null when that
 * fails.
 */
#include "Map/MapScreens.h"

#include "Localize/Text.h"
#include "Map/QNMapScene.h"
#include "UI/Dialogs.h"

namespace qan {

QNSceneLayer* makeMapScene(const protocol::MsgEnterInstResponse& entry, QNLevelKind kind) {
    auto* scene = create<QNMapScene>(entry, kind);
    if (!scene) showWarningDialog(text("Map.CannotLoad"));
    return scene;
}

}  // namespace qan
