#pragma once

#include <functional>
#include <string>

#include "Data/Thing.h"
#include "UI/QNLayer.h"

namespace qan {

/// The board after a won bout of the arena or a robbery won, with what it brought. Only confirming closes it.
class QNPvPSucessBoard : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    /// Each shows its prize in place of the one shown before.
    void setReputation(int credit);
    void setCoin(int coins);
    /// None for an empty name.
    void setTipSpriteFile(const std::string& picture);

    std::function<void()> onConfirm;

private:
    void showPrize(const char* layout, ThingKind kind, int amount);

    RefPtr<Node> m_nodePrize;
    RefPtr<Node> m_nodeTip;
};

}  // namespace qan
