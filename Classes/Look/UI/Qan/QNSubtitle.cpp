/*
 * Lays a black layer over the window, styles the inherited label as centred white text, and starts
 * the timer that ends the line.
 */
#include "UI/Qan/QNSubtitle.h"

#include "scene/ColorLayer.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kReadingTime = 4;
constexpr float kMargin = 80;

}  // namespace

bool QNSubtitle::init() {
    if (!QNRootDialog::init()) return false;
    addChild(create<ColorLayer>(kBlack));
    m_label->setColor(kWhite);
    m_label->setFontSize(42);
    // The margin comes off both sides: 1000 wide leaves 840.
    m_label->setBox({windowSize().width - 2 * kMargin, windowSize().height - 2 * kMargin});
    m_label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    m_label->setAnchor({0.5f, 0.5f});
    m_label->setPosition(windowSize().center());
    postEventAfter(kReadingTime);
    return true;
}

}  // namespace qan
