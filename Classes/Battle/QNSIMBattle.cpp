/*
 * Runs the opening, the two battles and the move to the town as a chain of callbacks. goToBattle
 * starts a transit, which comes back for the next content, for showing it and for its own end; the
 * battle then reports through handleBattleEnd, won or lost alike. m_battleNumber is the state they
 * share: it selects the script, the transit and the settings, and decides whether another battle
 * follows.
 */
#include "Battle/QNSIMBattle.h"

#include "Analytics/QNTDManager.h"
#include "Battle/BattleTransits.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/OpeningLayer.h"
#include "Battle/QNBattleScene.h"
#include "Battle/View/QNBattleFieldView.h"
#include "Data/QNDataManager.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "core/Log.h"

namespace qan {
namespace {

constexpr int kOpeningTag = 10;

}  // namespace

bool QNSIMBattle::init() {
    // Scheduled and not called, so that the opening does not start inside init, before the base
    // class has done its part.
    runAfter(0, [this] { playOpening(); });
    return QNSceneLayer::init();
}

void QNSIMBattle::playOpening() {
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/env_boss.mp3");
    QNTDManager::sharedInstance().onEvent(kTDEventSBStart);
    auto* opening = addChild(readCCBNode<OpeningLayer>("ccbi/opening.ccbi"), 0, kOpeningTag);
    // No opening means no onFinished, so the chain has to be carried on from here.
    if (!opening) return transToBattle();
    opening->onFinished = [this] { transToBattle(); };
}

void QNSIMBattle::transToBattle() {
    QNSoundManager::sharedInstance().stopAllEffects();
    addChild(QNBattleScene::makeBackdrop("map/battle1_1.jpg"), -1);
    goToBattle();
}

void QNSIMBattle::goToBattle() {
    runBattleTransit(isFirstBattle() ? BattleTransit::Wipe : BattleTransit::Fade, *this).setUserObject(this);
}

Node* QNSIMBattle::createNextNode() {
    const auto script = staticData().selectSimulateBattle(m_battleNumber);
    if (!script) return nullptr;
    auto* model = create<QNBattleFieldModel>(std::move(*script));
    model->setSimulate(true);

    // The first battle builds the scene, and the second only swaps its model. The settings below
    // are written for both, because a reused scene would otherwise keep those of the first.
    if (m_battleScene) {
        m_battleScene->updateModel(model);
    } else {
        m_battleScene = create<QNBattleScene>(model, false);
    }
    if (!m_battleScene) return nullptr;
    m_battleScene->fieldView().setPetDontDie(isFirstBattle());
    m_battleScene->setBossMusic(!isFirstBattle());
    m_battleScene->setListener(this);
    return m_battleScene;
}

void QNSIMBattle::showNextNodeNotify(VQXTransit& /*transit*/, Node* next) {
    removeChildByTag(kOpeningTag);
    showPopLayer(next, false);
}

void QNSIMBattle::transitFinishNotify(VQXTransit& /*transit*/, Node* next) {
    // Without a script there is no scene to begin, so the battle counts as ended: a missing first
    // leads to the second, a missing second to the town.
    if (!next) return handleBattleEnd();
    m_battleScene->beginBattle(!isFirstBattle());
}

void QNSIMBattle::handleBattleEnd() {
    if (!isFirstBattle()) return SIMBattleFinished();
    ++m_battleNumber;
    goToBattle();
}

void QNSIMBattle::SIMBattleFinished() {
    QNTDManager::sharedInstance().onEvent(kTDEventSBEnd);
    log::info("QNSIMBattle::SIMBattleFinished");
    sceneManager().replaceLayer(m_makeTown());
}

}  // namespace qan
