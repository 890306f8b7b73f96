#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

class Label;

/// The raid's framed board, "ccbi/evil_board.ccbi": a title, an area to fill and a close button, which closes the
/// pop-up that the board stands in. The list of bosses, the feats awards and the rules stand on it.
class QNEvilBoard : public QNLayer {
public:
    static QNEvilBoard* readCCBNode();

    void setTitle(const std::string& title);
    Node& container() const { return *m_container; }

    void bindLayout(LayoutBinder& layout) override;

private:
    RefPtr<Label> m_title;
    RefPtr<Node> m_container;
};

/// A pop-up of the raid that stands on the board, centred on the window.
class QNEvilBoardPopup : public QNLayer {
public:
    bool init() override;

protected:
    QNEvilBoard& board() const { return *m_board; }

private:
    RefPtr<QNEvilBoard> m_board;
};

}  // namespace qan
