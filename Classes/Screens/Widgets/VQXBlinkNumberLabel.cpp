/*
 * Counts by running an action on the label: blinkToNumber starts it, begin reads the starting
 * number, and seek writes each interpolated number back through setNumber, which stores it and
 * updates the text.
 */
#include "Widgets/VQXBlinkNumberLabel.h"

#include "Localize/FormatText.h"

namespace qan {

void VQXBlinkNumberLabel::setNumber(int number) {
    m_number = number;
    setText(formatText(m_format, number));
}

void VQXBlinkNumberLabel::blinkToNumber(int target, float duration) {
    setVisible(true);
    runAction(create<VQXNumberBlink>(duration, target));
}

void VQXBlinkNumberLabel::clearToZero() {
    setNumber(0);
    setVisible(false);
}

void VQXBlinkNumberLabel::hideAndClearToZero(float delay) {
    runAfter(delay, [this] { clearToZero(); });
}

void VQXNumberBlink::begin(Node& node) {
    if (const auto* label = dynamic_cast<VQXBlinkNumberLabel*>(&node)) m_start = label->number();
}

void VQXNumberBlink::seek(Node& node, double time) {
    if (auto* label = dynamic_cast<VQXBlinkNumberLabel*>(&node)) {
        // The cast drops the fraction, so a mix of 2.5 shows as 2.
        label->setNumber(static_cast<int>(mix<double>(m_start, m_target, progress(time))));
    }
}

}  // namespace qan
