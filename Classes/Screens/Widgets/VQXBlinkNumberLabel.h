#pragma once

#include <string>

#include "UI/UIConstants.h"
#include "actions/Action.h"
#include "text/BitmapLabel.h"

namespace qan {

/// A label that shows a number, 0 at first, and can count up or down to another.
class VQXBlinkNumberLabel : public BitmapLabel {
public:
    explicit VQXBlinkNumberLabel(const std::string& fontFile = kUIBitmapFont) : BitmapLabel("0", fontFile) {}

    /// A pattern for `formatText`; it shows from the next number on.
    void setFormateString(std::string format) { m_format = std::move(format); }
    int number() const { return m_number; }
    void setNumber(int number);

    /// Shows the label and counts.
    void blinkToNumber(int target, float duration);
    /// Also hides the label.
    void clearToZero();
    void hideAndClearToZero(float delay);

private:
    int m_number = 0;
    std::string m_format = "%d";
};

/// Counts a `VQXBlinkNumberLabel` from the number that it shows to another. On other nodes it only takes its time.
class VQXNumberBlink : public Action {
public:
    VQXNumberBlink(float duration, int target) : Action(duration), m_target(target) {}

    void begin(Node& node) override;
    void seek(Node& node, double time) override;

private:
    int m_target;
    int m_start = 0;
};

}  // namespace qan
