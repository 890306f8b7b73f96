#pragma once

#include "UI/QNNavigationController.h"

namespace qan {

class Button;
class Label;

/// The navigation controller that most full screens wear: a backdrop, a frame, a title bar, a close button that goes
/// back one page, and a currency bar that is hidden at first.
class QNCloseNavigationController : public QNNavigationController {
public:
    using QNNavigationController::QNNavigationController;

    bool init() override;
    void setTitle(const std::string& title) override;

    void showBorder(bool show);
    void showCoinBoard(bool show);
    void setCloseEnable(bool enable);
    /// Goes back one page; on the root page, the page is told and decides.
    void closeButtonClicked() { popLayer(); }

private:
    void addFrame();
    void addTitleBar();
    void addCloseButton();
    void addCoinBoard();

    RefPtr<Node> m_border;
    RefPtr<Node> m_titleBackground;
    RefPtr<Label> m_titleLabel;
    RefPtr<Button> m_closeButton;
    RefPtr<Node> m_coinBoard;
};

}  // namespace qan
