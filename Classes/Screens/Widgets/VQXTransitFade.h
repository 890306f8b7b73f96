#pragma once

#include "Widgets/VQXTransit.h"

namespace qan {

/// Fades the window to a colour, changes the content, and fades back.
class VQXTransitFade : public VQXTransit {
public:
    VQXTransitFade(float duration, Color color) : VQXTransit(duration), m_curtainColor(color) {}

    void onEnter() override;

private:
    Color m_curtainColor;
};

}  // namespace qan
