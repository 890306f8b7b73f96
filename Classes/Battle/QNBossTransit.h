#pragma once

#include "Widgets/VQXTransit.h"

namespace qan {

/// Warns of a boss over the dimmed window, and then changes the content. Its music plays on until it is replaced.
class QNBossTransit : public VQXTransit {
public:
    using VQXTransit::VQXTransit;

    void onEnter() override;
};

}  // namespace qan
