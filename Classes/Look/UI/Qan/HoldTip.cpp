/*
 * Adds a long press to a row, with one callback that puts a tooltip on the running screen and one
 * that takes it away.
 */
#include "UI/Qan/HoldTip.h"

#include "UI/QNLongPress.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/TalentTip.h"
#include "UI/UIConstants.h"

namespace qan {
namespace {

constexpr float kFontSize = 22;
constexpr float kWidth = 300;

}  // namespace

QNLongPress* addHoldTip(Node& row, std::function<std::string()> words) {
    auto* press = row.addChild(create<QNLongPress>(row.size()));
    // Shared by both callbacks, so the second finds what the first has shown. The inner pointer is
    // weak: a tooltip that went with its screen reads as null.
    auto tip = std::make_shared<WeakPtr<Node>>();
    press->setCallbacks(
        [&row, tip, words = std::move(words)] {
            // Asked at each press, so the text is current.
            const std::string shown = words ? words() : "";
            QNSceneLayer* screen = runningScreen();
            if (shown.empty() || !screen) return;
            auto* box = makeWordsTip(shown, kFontSize, kWidth, QNArrowDetailArrowPos::LeftBottom);
            box->setPosition(screen->toLocal(row.toWorld({row.size().width, 0})));
            *tip = screen->addChild(box, kTopZorder + 1);
        },
        [tip] {
            // Only its own tooltip, whatever else has come over the screen since.
            if (Node* shown = tip->get()) shown->removeFromParent();
            *tip = nullptr;
        });
    return press;
}

}  // namespace qan
