/*
 * Joins a tap layer and a mask sheet, so that a tap counts only when the sheet saw the latest
 * touch begin in its hole. onSetSpriteAndPosition hands both the same rectangle, and clickSuccess
 * asks the sheet before calling the stored event.
 */
#include "Widgets/VQXGuideMask.h"

#include "Widgets/VQXEventLayer.h"
#include "Widgets/VQXGuideMaskLayer.h"

namespace qan {

VQXGuideMask::VQXGuideMask() {
    m_eventLayer = addChild(create<VQXEventLayer>());
    m_eventLayer->onTap([this] { clickSuccess(); });
    m_maskLayer = addChild(create<VQXGuideMaskLayer>());
}

void VQXGuideMask::showBlack(bool show) {
    m_maskLayer->setShowBlack(show);
}

void VQXGuideMask::onSetSpriteAndPosition(Vec2 origin, Size size) {
    m_maskLayer->onSetSpriteAndPosition(origin, size);
    m_eventLayer->m_touchRect = {origin, size};
    m_eventLayer->m_checkRectOnEnd = true;
}

Rect VQXGuideMask::hole() const {
    return m_maskLayer->hole();
}

void VQXGuideMask::postEvent() {
    if (const auto event = m_event) event();
}

void VQXGuideMask::clickSuccess() {
    if (m_maskLayer->getRightClick()) postEvent();
}

}  // namespace qan
