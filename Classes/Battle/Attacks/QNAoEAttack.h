#pragma once

#include "Battle/Attacks/QNAttack.h"

namespace qan {

/// An area skill: one effect over a whole side, during which every hit is dealt in four parts.
class QNAoEAttack : public QNAttack {
public:
    using QNAttack::QNAttack;

private:
    void shoot() override;
};

}  // namespace qan
