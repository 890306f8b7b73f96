/*
 * Builds the pet's detail view in two forms over one shared `build`, which lays the frame, the
 * card and the panel. The pop-up adds a black backdrop and a close button around it. `setPetData`
 * uses the card and the panel unchecked, so it may be called only after `init` has succeeded.
 */
#include "Baby/QNPetDetail.h"

#include "Baby/QNPetDetailCCB.h"
#include "Pets/QNPetCard.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "scene/Viewport.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kMargin = 30;
constexpr float kPanelLeft = 320;
constexpr float kCloseInset = 45;
constexpr int kCloseTag = 515;

}  // namespace

bool QNPetDetailScene::init() {
    return QNSceneLayer::init() && build(getHorizonSpace());
}

bool QNPetDetailScene::build(float left) {
    const Size window = windowSize();
    setSize(window);
    auto* frame = addChild(create<NineSlice>("ui_board1.png"));
    frame->setAnchor({0, 0});
    frame->setSize(window);
    m_card = addChild(QNPetCardCCB::readNode());
    m_panel = addChild(QNPetDetailCCB::readNode());
    // Without either half, `init` fails too, as both forms return this result.
    if (!m_card || !m_panel) return false;
    m_card->setPosition({left, kMargin});
    m_panel->setPosition({left + kPanelLeft, kMargin});
    return true;
}

void QNPetDetailScene::setPetData(const protocol::PetData& pet) {
    m_card->setPetData(pet);
    m_panel->setPetData(pet);
}

bool QNPetDetailPopLayer::init() {
    if (!QNSceneLayer::init()) return false;
    // Added before `build`, so that it lies behind the frame.
    addChild(create<ColorLayer>(Color{0, 0, 0, 255}));
    if (!build(getHorizonSpace() + kMargin)) return false;
    auto* close = addChild(create<Button>("ui_closebtn.png", "ui_closebtn_sel.png"), kTopZorder, kCloseTag);
    close->setTouchPriority(kTopTouchPriority);
    // Relies on the size that `build` has set to the window's.
    close->setPosition({size().width - kCloseInset, size().height - kCloseInset});
    close->onTap([this] { closePopup(); });
    return true;
}

}  // namespace qan
