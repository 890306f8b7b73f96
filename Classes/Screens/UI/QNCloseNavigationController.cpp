/*
 * Builds the fixed chrome around the pages of a navigation controller and lets pages switch its
 * parts. The chrome lies on two levels, backdrop and frame behind the pages, and title, close
 * button and coin board above them. The setters for title, border and close button use their nodes
 * unchecked, so `init` must have run before they are called.
 */
#include "UI/QNCloseNavigationController.h"

#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "layout/LayoutReader.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr int kBehindPagesZ = -1;
constexpr int kAbovePagesZ = 50;
/// The tutorial points at the close button by this tag.
constexpr int kCloseButtonTag = 515;
constexpr Color kBackdropColor{33, 16, 0};
constexpr Color kDisabledTint{80, 80, 80};
constexpr Insets kBorderInsets{67, 67, 67, 96};
constexpr Vec2 kCoinBoardPosition{204, 583};
/// The title stays clear of the round end of its ribbon, which is 204 wide.
constexpr float kTitleWidth = 162;

}  // namespace

bool QNCloseNavigationController::init() {
    // The chrome comes first, since a page may set the title as soon as it is pushed.
    addFrame();
    addTitleBar();
    addCloseButton();
    addCoinBoard();
    return QNNavigationController::init();
}

void QNCloseNavigationController::addFrame() {
    addChild(create<ColorLayer>(kBackdropColor), kBehindPagesZ);
    // Frame and backdrop share one z, so the order of adding puts the frame on top.
    auto* border = addChild(create<NineSlice>(), kBehindPagesZ);
    border->setFrame("ui_board1.png");
    // The insets mark the edges that keep their size while the middle stretches to fill the
    // window; one side needs 96, the others 67.
    border->setInsets(kBorderInsets);
    border->setSize(windowSize());
    border->setAnchor({0, 0});
    m_border = border;
}

void QNCloseNavigationController::addTitleBar() {
    auto* background = addChild(create<Sprite>(), kAbovePagesZ);
    background->setFrame("ui_titlebg.png");
    background->setAnchor({0, 1});
    background->setPosition(VQXGetScreenPoint(0, 0, kAlignTopLeft));
    m_titleBackground = background;

    m_titleLabel = addChild(create<TextLabel>("", 32, kChaoCuTextFont), kAbovePagesZ);
    // The label starts 15 from the ribbon's left edge and grows rightwards, so at most it reaches
    // 15 + 162 = 177 of the ribbon's 204.
    m_titleLabel->setMaxWidth(kTitleWidth);
    m_titleLabel->setAnchor({0, 0.5f});
    m_titleLabel->setPosition(VQXGetScreenPoint(15, -35, kAlignTopLeft));
}

void QNCloseNavigationController::addCloseButton() {
    m_closeButton = addChild(create<Button>("ui_closebtn.png", "ui_closebtn_sel.png", "ui_closebtn.png"), kAbovePagesZ,
                             kCloseButtonTag);
    // The disabled state uses the same picture as the normal one, so only this dark tint tells
    // them apart.
    if (auto* disabled = m_closeButton->background(ButtonState::Disabled)) disabled->setColor(kDisabledTint);
    m_closeButton->setName("close");
    m_closeButton->setPosition(VQXGetScreenPoint(-45, -45, kAlignTopRight));
    m_closeButton->setTouchPriority(kButtonTouchPriority);
    m_closeButton->onTap([this] { closeButtonClicked(); });
}

void QNCloseNavigationController::addCoinBoard() {
    m_coinBoard = addChild(readLayout("ccbi/ui_coin_infoboard.ccbi"), kAbovePagesZ);
    // The board is optional: without its layout the screen works on, and `showCoinBoard` does
    // nothing.
    if (!m_coinBoard) return;
    // A fixed coordinate, unlike the title and the close button, which are placed from a screen
    // corner.
    m_coinBoard->setPosition(kCoinBoardPosition);
    m_coinBoard->setVisible(false);
}

void QNCloseNavigationController::setTitle(const std::string& title) {
    // An empty title hides the ribbon too, so that no blank ribbon stays over the page.
    m_titleBackground->setVisible(!title.empty());
    m_titleLabel->setVisible(!title.empty());
    m_titleLabel->setText(title);
}

void QNCloseNavigationController::showBorder(bool show) {
    m_border->setVisible(show);
}

void QNCloseNavigationController::showCoinBoard(bool show) {
    if (m_coinBoard) m_coinBoard->setVisible(show);
}

void QNCloseNavigationController::setCloseEnable(bool enable) {
    m_closeButton->setEnabled(enable);
}

}  // namespace qan
