#pragma once

#include "Widgets/VQXTransit.h"

namespace qan {

/// Sweeps a black band with ragged edges across the window, and changes the content while it covers everything.
class QNBattleSwipTransit : public VQXTransit {
public:
    using VQXTransit::VQXTransit;

    void onEnter() override;
};

}  // namespace qan
