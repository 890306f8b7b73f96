#include "Battle/QNBossTransit.h"

#include "Sound/QNSoundManager.h"
#include "layout/LayoutReader.h"
#include "scene/ColorLayer.h"

namespace qan {
namespace {

constexpr Color kDimmer = kBlack.withAlpha(160);
constexpr float kWarningWidth = 1136;

}  // namespace

void QNBossTransit::onEnter() {
    VQXTransit::onEnter();
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/boss_warning.mp3");
    auto* dimmer = addChild(create<ColorLayer>(kDimmer));
    if (Node* warning = addChild(readLayout("ccbi/battle_boss_warning.ccbi"))) {
        warning->setX((windowSize().width - kWarningWidth) / 2);
    }
    // The dimmer keeps the time, so that the touches come back even when the warning cannot be read.
    dimmer->runAfter(duration(), [this] {
        createNextNode();
        showNextNode();
        finish();
    });
}

}  // namespace qan
