#pragma once

#include "Baby/QNSummonCCB.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The summoning screen: the altar over its painted backdrop, with the diamonds in the coin bar. It is the root page of
/// a navigation without a frame; going back closes it.
class QNSummonScene : public QNPanelLayer<QNSummonCCB> {
public:
    QNSummonScene() : QNPanelLayer("ccbi/summon.ccbi", kFrame) {}

    bool init() override;
    void onEnter() override;

    QNSummonCCB& altar() const { return panel(); }

private:
    static const QNScreenFrame kFrame;
};

}  // namespace qan
