/*
 * Dresses a bare node as an overlay of the big pet card, with a board over its whole size and a
 * title near the top. It adds children without looking for earlier ones, so call it once for a
 * node.
 */
#include "Pets/CardOverlay.h"

#include "Localize/Text.h"
#include "UI/Qan/Panels.h"
#include "text/BitmapLabel.h"

namespace qan {
namespace {

/// Centred on the big card of 308 x 568.
constexpr Size kOverlaySize{285, 542};
// Half of what the card is larger by, (11.5, 13); the card's size is repeated here, so change both
// together.
constexpr Vec2 kOverlayCorner{(308 - 285) / 2.0f, (568 - 542) / 2.0f};
constexpr Color kTitleColor{255, 198, 0};
constexpr float kTitleScale = 0.7f;
constexpr float kTitleBelowTop = 40;

}  // namespace

void dressCardOverlay(Node& overlay, const std::string& titleKey) {
    overlay.setSize(kOverlaySize);
    overlay.setPosition(kOverlayCorner);
    addPanel(overlay, "pet_overlay.png", {{}, kOverlaySize});
    auto* title = overlay.addChild(create<BitmapLabel>(text(titleKey), "fonts/Font_UI.fnt"));
    title->setColor(kTitleColor);
    title->setScale(kTitleScale);
    title->setPosition({kOverlaySize.width / 2, kOverlaySize.height - kTitleBelowTop});
}

}  // namespace qan
