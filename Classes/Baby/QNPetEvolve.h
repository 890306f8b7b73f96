#pragma once

#include "Baby/QNPetEvolveCCB.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The evolution screen: a page in a framed navigation controller that holds the evolution panel, with the coins
/// that evolving spends.
class QNPetEvolve : public QNPanelLayer<QNPetEvolveCCB> {
public:
    QNPetEvolve() : QNPanelLayer("ccbi/pet_evolve.ccbi", kFrame, QNPanelPlace::LeftOfTheMiddle) {}

    QNPetEvolveCCB& evolution() const { return panel(); }

private:
    static const QNScreenFrame kFrame;
};

}  // namespace qan
