#pragma once

#include <functional>
#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class QNThingTable;

/// The pop-up with what a sweep has won. Its lines slide in, and then it can be confirmed.
class QNInstClearResult : public QNLayer {
public:
    QNInstClearResult();
    ~QNInstClearResult() override;

    /// Call once, before it is shown.
    void setPrizeData(const MessageList<protocol::PBPrizeData>& prizes);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// Called after the pop-up has closed.
    std::function<void()> m_confirmCall;

private:
    /// The lines wait, and then slide in one after another.
    void beginPrizeAnime();
    void showResources();
    void moveAnimeFinish();
    void onConfirm();

    RefPtr<Label> m_exp;
    RefPtr<Label> m_coin;
    RefPtr<Button> m_confirm;
    RefPtr<Node> m_prize;
    RefPtr<QNThingTable> m_table;
};

}  // namespace qan
