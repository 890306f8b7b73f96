/*
 * Creates the map on construction, sets the panels around it in init, and passes on what the map
 * reports: battles to the demon alert, gains to the prize list, something hidden to a pop effect.
 * The panels and the list exist only once initUI has run, so reports that touch them rely on init
 * having succeeded.
 */
#include "Map/QNMapScene.h"

#include "Data/QNDataManager.h"
#include "Map/DemonAlert.h"
#include "Map/FeaturePictures.h"
#include "Map/QNMapLayer.h"
#include "Resources/Layouts.h"
#include "UI/Hud/QNGameMenu.h"
#include "UI/Hud/QNHeroExpBar.h"
#include "UI/PopEffect.h"
#include "UI/Qan/QNPrizeList.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"

namespace qan {
namespace {

constexpr float kPanelDrop = 44;
constexpr float kCoinBoardX = 320;
constexpr float kPrizeListHeight = 550;
constexpr int kExpBarZorder = 2;
constexpr int kPrizeListZorder = kTopZorder + 10;

}  // namespace

QNMapScene::QNMapScene(const protocol::MsgEnterInstResponse& entry, QNLevelKind kind)
    : m_kind(kind), m_inst{entry.levelid(), entry.instid()} {
    // The listener is a private base, so the conversion has to be made inside this class; create
    // could not make it from the outside.
    QNMapLayerListener& listener = *this;
    m_mapLayer = create<QNMapLayer>(entry, kind, listener);
}

bool QNMapScene::init() {
    // A map that could not be set up is null here, and the screen fails with it.
    if (!QNSceneLayer::init() || !m_mapLayer) return false;
    addChild(m_mapLayer);
    initUI();
    return true;
}

void QNMapScene::initUI() {
    m_hud = addChild(create<Node>());
    const Node* roleInfo = addPanel("ccbi/ui_roleinfo_simple.ccbi", 0);
    const Node* coinBoard = addPanel("ccbi/ui_coin_infoboard.ccbi", kCoinBoardX);
    if (auto* menu = m_hud->addChild(create<QNGameMenu>())) menu->initLevelGameMenu();
    m_demonAlert = m_hud->addChild(create<DemonAlert>());
    addChild(create<QNHeroExpBar>(), kExpBarZorder);

    m_prizeList = addChild(create<QNPrizeList>(), kPrizeListZorder);
    m_prizeList->setSize({size().width, kPrizeListHeight});
    // The panels have their places by now, and the list is held below the lower edge of each one
    // that loaded.
    for (const Node* panel : {roleInfo, coinBoard}) {
        if (panel) m_prizeList->keepBelow(panel->boundingBox().minY());
    }
}

Node* QNMapScene::addPanel(const std::string& layout, float x) {
    Node* panel = m_hud->addChild(readCCBNode(layout));
    if (panel) panel->setPosition(VQXGetScreenPoint(x, -kPanelDrop, kAlignTopLeft));
    return panel;
}

void QNMapScene::onEnter() {
    QNSceneLayer::onEnter();
    // The exchange comes first, so the flag is set on the first entry whatever the kind, and a
    // later entry shows no picture.
    if (!std::exchange(m_adShown, true) && m_kind == QNLevelKind::Normal) showAd();
}

void QNMapScene::showAd() const {
    // Positions count from one: index 0 becomes position 1.
    const int levelPosition = dataManager().levels().getLevelIdx(m_kind, m_inst.levelId) + 1;
    if (const auto picture = takeFeaturePicture(levelPosition, m_inst.instId)) showFeaturePicture(*picture);
}

void QNMapScene::QNMapLayer_toBattle(bool inBattle) {
    m_demonAlert->setInBattle(inBattle);
}

void QNMapScene::QNMapLayer_UIVisibleNotify(bool visible) {
    m_hud->setVisible(visible);
    // The list hangs on the scene and not on m_hud, so it has to be hidden separately. The
    // experience bar hangs there too, and stays visible.
    m_prizeList->setVisible(visible);
}

void QNMapScene::QNMapLayer_DataChangePrize(const protocol::SyncDataChange& change) {
    m_prizeList->addSyncDataChange(change);
}

void QNMapScene::QNMapLayer_Prize(int dropType, int count) {
    m_prizeList->addDropPrize(dropType, count);
}

void QNMapScene::QNMapLayer_PlayerPrize(const protocol::PBPlayerPrize& prize) {
    m_prizeList->addPlayerPrize(prize);
}

void QNMapScene::QNshowQuestionEffect() {
    showPopEffect("ccbi/ouyu.ccbi");
}

}  // namespace qan
