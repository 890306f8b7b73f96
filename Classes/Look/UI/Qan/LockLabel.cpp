/*
 * Makes a lock plate with words on it and, on request, centres it in a place above that place's
 * content.
 */
#include "UI/Qan/LockLabel.h"

#include "UI/UIConstants.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFontSize = 20;
constexpr Color kWordsColor{32, 12, 12};
constexpr Vec2 kWordsCorner{14, 22};
// Kept free at the right of the words: on a plate 200 wide they may take 200 - 14 - 8 = 178.
constexpr float kRightMargin = 8;
constexpr int kOverContentZ = 2;

}  // namespace

Sprite* makeLockLabel(const std::string& words) {
    auto* plate = create<Sprite>("ui_lockslot.png");
    // Callers must expect null; addLockLabel passes it on and leaves the place unchanged.
    if (!plate) return nullptr;
    auto* label = plate->addChild(create<TextLabel>(words, kFontSize, kChaoCuTextFont));
    label->setColor(kWordsColor);
    label->setAnchor({0, 0});
    label->setPosition(kWordsCorner);
    // Longer words shrink rather than run off the plate.
    label->setMaxWidth(plate->size().width - kWordsCorner.x - kRightMargin);
    return plate;
}

Sprite* addLockLabel(Node& place, const std::string& words) {
    Sprite* plate = makeLockLabel(words);
    if (!plate) return nullptr;
    plate->setPosition(place.size().center());
    return place.addChild(plate, kOverContentZ);
}

}  // namespace qan
