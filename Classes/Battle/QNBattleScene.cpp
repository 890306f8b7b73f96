/*
 * Joins a replay model to its field view and controls: the model reports each step, and the scene
 * shows it and calls the model back after a pause. The end of the opening asks for the first
 * frame, a new round waits for battleActionBegin, and a filled rage bar leads to nextBattleAction.
 * A result, a skipped battle and the leave layer all end in closeScene, which unlinks the model
 * and tells the host. A test battle opens its menu when skipped, and stays.
 */
#include "Battle/QNBattleScene.h"

#include "Battle/BattleHud.h"
#include "Battle/BattleLeaveLayer.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/QNTestBattleMenu.h"
#include "Battle/View/QNBattleFieldView.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/Popup.h"
#include "UI/ScreenPoint.h"
#include "actions/Actions.h"
#include "render/FrameCache.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr char kFallbackBackdrop[] = "images/pvp/pvp_battle_bg.jpg";
constexpr float kBackdropScale = 1.2f;

constexpr float kRoundPause = 0.6f;
constexpr float kRageFillTime = 0.4f;
constexpr float kResultPause = 1;
// Tags the pending close, so that replayNotify can stop it and leave the other pauses running.
constexpr int kClosingAction = 1;

constexpr float kLeastShake = 7;
constexpr float kShakePerLevel = 8;
constexpr float kShakeStepTime = 0.05f;

}  // namespace

QNBattleScene::QNBattleScene(QNBattleFieldModel* model, bool playerDefender) : m_playerDefender(playerDefender) {
    setModel(model);
}

QNBattleScene::~QNBattleScene() {
    // The model keeps a plain pointer to the scene and may outlive it.
    setModel(nullptr);
}

bool QNBattleScene::init() {
    if (!m_model || !QNSceneLayer::init()) return false;
    m_fieldView = addChild(create<QNBattleFieldView>(m_model.get(), m_playerDefender));
    if (!m_fieldView) return false;
    m_fieldView->setListener(this);
    return buildHud();
}

bool QNBattleScene::buildHud() {
    // Loaded before the old one is removed, so a failed load leaves the old controls in place.
    auto* hud = readCCBNode<BattleHud>("ccbi/battle_hud.ccbi");
    if (!hud) return false;
    hud->setModel(*m_model);
    removeChild(m_hud);
    m_hud = addChild(hud);
    return true;
}

QNBattleFieldModel& QNBattleScene::model() const {
    return *m_model;
}

QNBattleFieldView& QNBattleScene::fieldView() const {
    return *m_fieldView;
}

void QNBattleScene::setModel(QNBattleFieldModel* model) {
    // Unlinks first, so that the old model no longer reports here; given the same model again, the
    // scene still ends up linked.
    if (m_model) m_model->setListener(nullptr);
    m_model = model;
    if (m_model) m_model->setListener(this);
}

void QNBattleScene::updateModel(QNBattleFieldModel* model) {
    setModel(model);
    m_fieldView->updateModel(model);
    // The end of the last battle has stopped whatever moved in the old one.
    buildHud();
}

Node* QNBattleScene::makeBackdrop(const std::string& picture) {
    const bool exists = !picture.empty() && FrameCache::sharedInstance().find(picture);
    auto* backdrop = create<Sprite>(exists ? picture : kFallbackBackdrop);
    if (!backdrop) return nullptr;
    backdrop->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter));
    backdrop->setScale(kBackdropScale);
    return backdrop;
}

void QNBattleScene::setBattleBG(const std::string& picture) {
    addChild(makeBackdrop(picture), -1);
}

void QNBattleScene::setDropData(const protocol::SyncDataChange& drops) {
    m_fieldView->setDropData(drops);
}

void QNBattleScene::beginBattle(bool opening) {
    QNSoundManager::sharedInstance().playBackgroundMusic(m_bossMusic ? "sound/bossBattle.mp3" : "sound/battle.mp3");
    if (opening) return m_fieldView->beginBattleOpening();
    m_fieldView->skipOpening();
}

void QNBattleScene::beginTestBattle() {
    // The default attack also marks the model as a test battle, which skipBattle and
    // menuCloseNotify look for.
    m_model->setTestAttack({});
    m_fieldView->beginBattleOpening();
}

void QNBattleScene::battleOpeningFinish() {
    m_model->nextBattleAction();
}

void QNBattleScene::newRoundNotify(int round, int totalRound) {
    m_hud->showRound(round, totalRound);
    runAfter(kRoundPause, [this] { m_model->battleActionBegin(); });
}

void QNBattleScene::rageChangeNotify(int teamRage, bool attackerSide, int nature, bool continueAfter) {
    m_fieldView->setRageBar(teamRage, attackerSide, nature);
    // Only a change that asks for it moves the replay on; doing so after the others too would skip
    // frames.
    if (continueAfter) runAfter(kRageFillTime, [this] { rageChangeFinish(); });
}

void QNBattleScene::rageChangeFinish() {
    m_model->nextBattleAction();
}

void QNBattleScene::replayNotify() {
    // Without this, a close already waiting after the result would end the scene during the
    // replay.
    stopAction(kClosingAction);
    m_fieldView->resetRageBar();
}

void QNBattleScene::shakeScreenNotify(int level) {
    // Level 2 reaches 7 + 8 * 2 = 23. Each jolt goes out and back by the same amount, so the scene
    // ends where it began.
    const float reach = kLeastShake + kShakePerLevel * static_cast<float>(level);
    const auto jolt = [reach] {
        return act::sequence(act::moveBy(kShakeStepTime, {reach, reach}),
                             act::moveBy(kShakeStepTime, {-reach, -reach}));
    };
    runAction(act::sequence(jolt(), jolt()));
}

void QNBattleScene::battleSuccessNotify(bool animated) {
    endWithMusic("sound/battle_win.mp3", animated);
}

void QNBattleScene::battleFailedNotify(bool animated) {
    endWithMusic("sound/battle_lost.mp3", animated);
}

void QNBattleScene::endWithMusic(const char* music, bool animated) {
    if (!animated) return closeScene();
    QNSoundManager::sharedInstance().playBackgroundMusic(music, false);
    runAfter(
        kResultPause, [this] { closeScene(); }, kClosingAction);
}

void QNBattleScene::replayCallback() {
    m_model->replay();
}

void QNBattleScene::closeScene() {
    m_model->setListener(nullptr);
    removePopLayer();
    closePopup();
    // Taken out before the call, so the host hears one result. A host that goes on with
    // updateModel must set itself as listener again to hear the next.
    QNBattleSceneListener* listener = std::exchange(m_listener, nullptr);
    if (!listener) return;
    // The result is the script's, however far the replay has got.
    if (m_model->isVictory()) return listener->battleSuccessNotify();
    listener->battleFailedNotify();
}

void QNBattleScene::pauseCallback() {
    Director& director = Director::sharedInstance();
    if (director.isStopped()) return director.start();
    director.stop();
}

void QNBattleScene::skipBattle() {
    QNSoundManager::sharedInstance().stopAllEffects();
    if (!m_model->testAttack()) return closeScene();

    auto* menu = readCCBNode<QNTestBattleMenu>("ccbi/battle_test_menu.ccbi");
    if (!menu) return;
    menu->setValue(*m_model->testAttack());
    menu->m_listener = this;
    showPopup(menu);
}

void QNBattleScene::menuCloseNotify(int moveType, int skill, int pet) {
    // Ignored for a real battle, which setting an attack would turn into a test.
    if (m_model->testAttack()) m_model->setTestAttack({.moveType = moveType, .skill = skill, .pet = pet});
}

void QNBattleScene::showLeaveLayer(bool offersReplay) {
    auto* layer = readCCBNode<BattleLeaveLayer>("ccbi/battle_leave.ccbi");
    if (!layer) return;
    layer->onComplete = [this] { closeScene(); };
    if (offersReplay) layer->offerReplay([this] { replayCallback(); });
    showPopLayer(layer, false);
}

}  // namespace qan
