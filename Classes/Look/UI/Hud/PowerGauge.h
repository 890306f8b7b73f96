#pragma once

#include "core/Ref.h"

namespace qan {

class Label;
class Node;
class ProgressBar;

/// The power bar and its text, as both role panels show them.
class PowerGauge {
public:
    /// Adds a bar that fills `area`.
    void build(Node* area, Label* label);
    void refresh();

private:
    RefPtr<ProgressBar> m_bar;
    RefPtr<Label> m_label;
};

}  // namespace qan
