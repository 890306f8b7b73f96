#pragma once

#include <functional>
#include <vector>

#include "PBForward.h"
#include "UI/QNLayer.h"
#include "Widgets/VQXTabTableController.h"

namespace qan {

class Button;
class Label;

/// The pop-up with what a sweep has won. Its lines slide in, and then it can be confirmed.
class QNInstClearResult : public QNLayer, private VQXTabTableControllerDelegate {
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
    void showResources();
    void onConfirm();

    Size cellSizeForTab() override;
    float indicatorSpace() override;
    VQXRadioList* addTabIndicator(int pageCount) override;
    int numberOfCells() override;
    Node* cellAtIndex(int index) override;
    void onTabelCellClick(Node& cell, int index) override;

    RefPtr<Label> m_exp;
    RefPtr<Label> m_coin;
    RefPtr<Button> m_confirm;
    RefPtr<Node> m_prize;
    RefPtr<Node> m_tableController;
    /// Only the items and pets.
    std::vector<protocol::PBPrizeData> m_prizes;
};

}  // namespace qan
