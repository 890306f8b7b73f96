/*
 * Runs one action sequence on a curtain above the content: each fade takes half the duration, and
 * the content is swapped between them, while it is covered.
 */
#include "Widgets/VQXTransitFade.h"

#include "actions/Actions.h"
#include "scene/ColorLayer.h"

namespace qan {

void VQXTransitFade::onEnter() {
    VQXTransit::onEnter();
    const auto change = [this] {
        createNextNode();
        showNextNode();
    };
    auto* curtain = addChild(create<ColorLayer>(m_curtainColor.withAlpha(0)), 2);
    curtain->runAction(act::sequence(act::fadeIn(duration() / 2), act::call(change), act::fadeOut(duration() / 2),
                                     act::call([this] { finish(); })));
}

}  // namespace qan
