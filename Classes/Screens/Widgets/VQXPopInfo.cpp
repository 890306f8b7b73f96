/*
 * Wraps a content node in a padded box and plays it as a short toast. setContent fixes the size
 * from which appear works out the positions, so it comes before show. After its wait, appear adds
 * the toast to the running screen and starts the animation that ends by removing it.
 */
#include "Widgets/VQXPopInfo.h"

#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"

namespace qan {
namespace {

constexpr float kPadding = 10;
constexpr float kSecondsBetweenToasts = 0.6f;

}  // namespace

void VQXPopInfo::setContent(Node* content) {
    if (!content) return;
    setSize({content->size().width + 2 * kPadding, content->size().height + 2 * kPadding});
    if (m_background) {
        m_background->setSize(size());
        m_background->setAnchor({0, 0});
        addChild(m_background, 0);
    }
    addChild(content, 1)->setPosition({kPadding, kPadding});
    forEachInTree([](Node& node) { node.setCascadeOpacity(true); });
}

void VQXPopInfo::show(int order) {
    onEnter();  // so that its wait runs, and keeps it alive, while it has no parent
    // Order 2 waits 1.2 seconds. The animation lasts 1.3, so a toast is still there when the next
    // one comes.
    runAfter(static_cast<float>(order) * kSecondsBetweenToasts, [this] { appear(); });
}

void VQXPopInfo::appear() {
    if (!runningScreen()) return;
    runningScreen()->addChild(this, kTopZorder);
    centerInWindow(*this);
    const Vec2 middle = position();
    // The height is halved to centre the toast on the line: with a standard height of 900 and a
    // toast 60 high, the thirds give y = 270 and 570.
    const auto atThird = [&](float thirds) { return Vec2(middle.x, kStandardHeight * thirds / 3 - size().height / 2); };

    setPosition(atThird(1));
    setScale(0.5f);
    runAction(act::sequence(act::easeIn(act::together(act::scaleTo(0.2f, 1), act::moveTo(0.2f, middle)), 3),
                            act::delay(0.8f), act::together(act::moveTo(0.3f, atThird(2)), act::fadeOut(0.3f)),
                            act::removeSelf()));
}

}  // namespace qan
