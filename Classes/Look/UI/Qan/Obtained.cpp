/*
 * Turns each known thing into a line of icon and words, and hands the lines to the toasts in
 * order.
 */
#include "UI/Qan/Obtained.h"

#include "Localize/Text.h"
#include "Resources/Icons.h"
#include "UI/SortContainer.h"
#include "UI/Toasts.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Color kGainColor{130, 196, 255};
constexpr float kFontSize = 36;
constexpr float kSpacing = 5;

}  // namespace

void showObtained(std::span<const Thing> things, ObtainedToasts toasts) {
    int order = toasts.after;
    for (const Thing& thing : things) {
        // A skipped thing takes no place in the line: starting at 2, with the second of three
        // unknown, the others get 2 and 3.
        if (!isKnown(thing)) continue;
        auto* line = create<Node>();
        const std::string icon = getThingIcon(thing);
        if (!icon.empty()) line->addChild(create<Sprite>(icon));
        auto* words = line->addChild(create<TextLabel>(text(toasts.words, thingName(thing), thing.count), kFontSize));
        words->setColor(kGainColor);
        sortContainerNode(*line, kSpacing);
        showPopInfo(line, order++);
    }
}

}  // namespace qan
