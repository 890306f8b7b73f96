/*
 * Builds a board in layers: a backdrop, an inner panel, a frame with a ribbon, and above them the
 * container that a feature fills. The constructor lays all of it out from the size it is given, so
 * the title, the close button and the inner panel can be set later in any order. The inner panel
 * is found by its tag, which lets either background setter replace what the other put there.
 */
#include "UI/Qan/QNBoard.h"

#include <algorithm>

#include "UI/Qan/Panels.h"
#include "UI/UIConstants.h"
#include "scene/ColorLayer.h"
#include "text/BitmapLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr int kFrameZ = 1;
constexpr int kContainerZ = 2;
constexpr int kPanelTag = 21;
/// The tutorial points at the close button by this tag.
constexpr int kCloseButtonTag = 515;
constexpr Color kBackdropColor{44, 19, 0};
constexpr Insets kFrameInsets{67, 67, 67, 96};
/// How far the ribbon rises above the frame.
constexpr float kRibbonRise = 20;
constexpr float kTitleY = 50;
constexpr float kTitleWidth = 280;

}  // namespace

QNBoard::QNBoard(Size size) {
    setSize(size);
    // The board is taller than its frame by the ribbon's rise: a board of 800 by 600 has a frame
    // of 800 by 580.
    const Size frameSize{size.width, size.height - kRibbonRise};
    addChild(create<ColorLayer>(kBackdropColor, frameSize));

    setScaleBackGround("ui_board20.png");
    if (Node* panel = childByTag(kPanelTag)) {
        // The decoration is a child of this first panel, so it goes when the panel is replaced.
        if (Sprite* decoration = addPicture(*panel, "images/result/ui_backgroundDec.png")) decoration->setFlipX(true);
    }

    m_container = addChild(create<Node>(), kContainerZ);
    // On a board of 800 by 600 the container is 730 by 475, with 35 free at each side, 37.5 below
    // and 87.5 above for the ribbon.
    m_container->setSize({size.width - 70, size.height - 125});
    m_container->setPosition({35, 37.5f});

    if (NineSlice* frame = addPanel(*this, "ui_board1.png", {{}, frameSize}, kFrameZ)) frame->setInsets(kFrameInsets);
    addRibbon();
}

void QNBoard::addRibbon() {
    auto* ribbon = addChild(create<Node>(), kFrameZ);
    const Sprite* left = addPicture(*ribbon, "ui_ribbion.png");
    const Size half = left ? left->size() : Size{};
    // The art is only the left half; the right half is the same picture mirrored, starting where
    // the left one ends.
    if (Sprite* right = addPicture(*ribbon, "ui_ribbion.png", {half.width, 0})) right->setFlipX(true);
    // Puts the seam on the board's middle line and the ribbon's top at the board's top. With
    // halves 150 wide on a board of 800, the ribbon starts at 250 and the seam is at 400.
    ribbon->setPosition({size().width / 2 - half.width, size().height - half.height});

    m_titleLabel = ribbon->addChild(create<BitmapLabel>("", kUIBitmapFont));
    if (!m_titleLabel) return;
    m_titleLabel->setColor(kYellow);
    m_titleLabel->setMaxWidth(kTitleWidth);
    m_titleLabel->setPosition({half.width, kTitleY});
}

void QNBoard::setTitle(const std::string& title) {
    if (m_titleLabel) m_titleLabel->setText(title);
}

void QNBoard::showCloseButton(std::function<void()> onClose) {
    // A second call replaces the button and its callback instead of adding another.
    removeChildByTag(kCloseButtonTag);
    auto* button = addChild(create<Button>("ui_closebtn.png", "ui_closebtn_sel.png"), kTopZorder, kCloseButtonTag);
    if (!button) return;
    button->setName("close");
    button->setTouchPriority(kTopTouchPriority);
    button->setPosition({size().width - 45, size().height - 60});
    if (!onClose) onClose = [this] { closePopup(); };
    button->onTap(std::move(onClose));
}

Rect QNBoard::panelArea() const {
    return {{25, 30}, {size().width - 50, size().height - 95}};
}

void QNBoard::setScaleBackGround(const std::string& picture) {
    if (!picture.empty()) replacePanel(addPanel(*this, picture, panelArea()));
}

void QNBoard::setNormalBackGround(const std::string& picture) {
    const Rect area = panelArea();
    Sprite* sprite = picture.empty() ? nullptr : addPicture(*this, picture, area.origin);
    if (!sprite) return;
    // The smaller ratio keeps the picture's proportions and fits both sides: 1500 by 505 in an
    // area of 750 by 505 gives min(0.5, 1) = 0.5. A small picture is enlarged in the same way.
    sprite->setScale(std::min(area.size.width / sprite->size().width, area.size.height / sprite->size().height));
    replacePanel(sprite);
}

// Expects a panel that is already a child of the board. Null, from art that could not be added,
// keeps the former panel.
void QNBoard::replacePanel(Node* panel) {
    if (!panel) return;
    // The former panel must go before the new one gets the tag, or two children would share it and
    // the removal could take the new one.
    removeChildByTag(kPanelTag);
    panel->setTag(kPanelTag);
}

}  // namespace qan
