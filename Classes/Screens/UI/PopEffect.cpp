/*
 * Passes the effect to the running screen; with none, a given callback runs at once, so waiting
 * callers go on.
 */
#include "UI/PopEffect.h"

#include "UI/QNSceneManager.h"

namespace qan {

void showPopEffect(const std::string& layout, std::function<void()> onEnd) {
    QNSceneLayer* screen = runningScreen();
    if (!screen) {
        if (onEnd) onEnd();
        return;
    }
    screen->playEffect({.layout = layout}, std::move(onEnd));
}

}  // namespace qan
