/*
 * Reads effect layouts, adds them to a parent and, for those played once, times their removal by
 * the running timeline.
 */
#include "Battle/View/EffectLayouts.h"

#include "Resources/Layouts.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"

namespace qan {

Node* addEffect(Node& parent, const std::string& layout, Vec2 position, int z) {
    Node* effect = parent.addChild(readCCBNode(layout), z);
    if (effect) effect->setPosition(position);
    return effect;
}

void playOnce(Node& parent, Node* effect, Vec2 position, int z) {
    // Lets a caller pass on the result of a factory that may give null.
    if (!effect) return;
    parent.addChild(effect, z)->setPosition(position);
    // An effect without a running timeline lasts 0 seconds, so it goes as soon as its action runs.
    effect->runAction(act::sequence(act::delay(effectDuration(effect)), act::removeSelf()));
}

void playOnce(Node& parent, const std::string& layout, Vec2 position, int z) {
    playOnce(parent, readCCBNode(layout), position, z);
}

float effectDuration(const Node* effect) {
    const Timelines* timelines = Timelines::of(effect);
    return timelines ? timelines->duration(timelines->runningName()) : 0;
}

}  // namespace qan
