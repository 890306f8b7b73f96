#include "UI/PopEffect.h"

#include "Resources/Layouts.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "layout/Timelines.h"

namespace qan {

void showPopEffect(const std::string& layout, std::function<void()> onEnd) {
    Node* effect = readCCBNode(layout);
    Timelines* timelines = Timelines::of(effect);
    if (!timelines) return;
    timelines->setCompletionCallback([effect, onEnd = std::move(onEnd)] {
        closePopup(*effect);
        if (onEnd) onEnd();
    });
    effect->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter));
    runningScreen()->showPopLayer(effect, false);
}

}  // namespace qan
