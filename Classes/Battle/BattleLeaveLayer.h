#pragma once

#include <functional>

#include "UI/QNLayer.h"

namespace qan {

/// Dims a battle and offers to leave it, and perhaps to see it again. It closes itself before it calls back.
class BattleLeaveLayer : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void offerReplay(std::function<void()> onReplay);

    std::function<void()> onComplete;

private:
    void closeAndCall(const std::function<void()>& callback);

    RefPtr<Node> m_replay;
    std::function<void()> m_onReplay;
};

}  // namespace qan
