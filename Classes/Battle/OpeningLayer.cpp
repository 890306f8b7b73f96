/*
 * Tells the opening story from a layout, whose skip button and end of telling both lead, the
 * latter through a tap, to the same finish.
 */
#include "Battle/OpeningLayer.h"

#include "Data/QNDataManager.h"
#include "Data/QNGender.h"
#include "PBPlayer.pb.h"
#include "Widgets/VQXEventLayer.h"
#include "scene/Sprite.h"

namespace qan {

void OpeningLayer::bindLayout(LayoutBinder& layout) {
    layout.require("m_hero", m_hero);
    layout.onTap("onSkipClick", [this] { finish(); });
    layout.onCall("onTold", [this] { addTapLayer(); });
}

void OpeningLayer::onLayoutLoaded() {
    if (playerData().snapshot().gender() == kGenderGirl) m_hero->setFrame("petimage/roleImage_girl.png");
}

void OpeningLayer::addTapLayer() {
    addChild(create<VQXEventLayer>())->onTap([this] { finish(); });
}

void OpeningLayer::finish() {
    // Emptied before the call, so a second tap finds nothing to run.
    if (const auto callback = std::exchange(onFinished, nullptr)) callback();
}

}  // namespace qan
