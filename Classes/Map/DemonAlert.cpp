/*
 * Takes a pushed raid boss encounter through its announcement: a picture for the first ones, the
 * encounter effect, then either the boss's board or a flame that flies to the raid button and
 * marks it. The push only stores its details and sets `m_evilPending`, and `handleEvilBegin` uses
 * that flag up, at once or after the battle. Callbacks handed to pop-ups and screens hold the
 * layer weakly, since it may be gone when they run.
 */
#include "Map/DemonAlert.h"

#include "Data/QNDataManager.h"
#include "Data/QNFunctionDef.h"
#include "Map/DemonEncounter.h"
#include "Map/FeaturePictures.h"
#include "Net/NetEvents.h"
#include "Net/QNServiceData.h"
#include "PBCommon.pb.h"
#include "ScreenArguments.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXButton.h"
#include "actions/Actions.h"
#include "scene/ParticleEmitter.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

/// So many of a run's first encounters are explained with a picture.
constexpr int kExplainedEncounters = 2;
constexpr float kBadgeInset = 20;
constexpr float kBadgeFontSize = 20;

// Shared by all alerts, so the count goes on when another map brings a new layer.
struct Encounters : Singleton<Encounters> {
    int count = 0;
};

Vec2 buttonPlace() {
    return VQXGetScreenPoint(-60, -60, kAlignTopRight);
}

Node* createGlow() {
    auto* glow = create<Sprite>("effect/lingjiangguang.png");
    if (!glow) return nullptr;
    glow->setPosition(buttonPlace());
    glow->setScale(0.6f);
    // Growing and shrinking take 0.4 + 0.4 = 0.8 seconds, as long as one turn, so both start over
    // together.
    const ActionPtr pulse = act::sequence(act::scaleTo(0.4f, 0.7f), act::scaleTo(0.4f, 0.6f));
    glow->runAction(act::forever(act::together(pulse, act::rotateBy(0.8f, 360))));
    return glow;
}

}  // namespace

bool DemonAlert::init() {
    // Where raids are not open yet, the first encounter adds the button in `encountCCBFinish`.
    if (playerData().checkFunctionOpen(kFunctionBossRaid)) initEvilButton();
    return true;
}

void DemonAlert::onEnter() {
    Layer::onEnter();
    observeWhileOnStage<QNServiceData<PBBadgePush>>(kBadageChangePush, [this](const auto* push) {
        if (push) evilEncounterPush(push->data());
    });
}

void DemonAlert::setInBattle(bool inBattle) {
    m_inBattle = inBattle;
    // Does nothing unless a push came in during the battle.
    if (!inBattle) runAfter(0, [this] { handleEvilBegin(); });
}

void DemonAlert::evilEncounterPush(const PBBadgePush& push) {
    if (push.funcid() != kFunctionBossRaid || push.param() != "1") return;
    m_evilBadgeText = push.badge();
    m_evilOpen = push.msg() == "OPEN";
    m_evilPending = true;
    // Counted before the check in `handleEvilBegin`: encounters 1 and 2 get the picture, and 3
    // goes straight to the effect. Several pushes in one battle each count, but only the last is
    // announced.
    ++Encounters::sharedInstance().count;
    playerData().setNewEvil(true);
    if (!m_inBattle) handleEvilBegin();
}

void DemonAlert::handleEvilBegin() {
    if (!std::exchange(m_evilPending, false)) return;
    if (Encounters::sharedInstance().count > kExplainedEncounters) return showEncounterEffect();
    // A tap on the picture goes on to the encounter.
    showFeaturePicture("images/guide/guide_evil.jpg", [self = WeakPtr<DemonAlert>(this)] {
        if (self) self->showEncounterEffect();
    });
}

void DemonAlert::showEncounterEffect() {
    showDemonEncounter([self = WeakPtr<DemonAlert>(this)] {
        if (self) self->encountCCBFinish();
    });
}

void DemonAlert::encountCCBFinish() {
    // `markButton` hangs the badge on the button, so the button must exist by then.
    if (!m_evilButton) initEvilButton();
    if (m_evilOpen) return showFirstDemon();
    flyToButton();
    markButton();
}

void DemonAlert::flyToButton() {
    // Lies below the glow at -1 and the button, so that the flame ends behind them.
    Node* fire = addChild(create<ParticleEmitter>("particle/particle_fire.plist"), -2);
    if (!fire) return;
    fire->setPosition(size().center());
    fire->runAction(act::sequence(act::moveTo(0.5f, buttonPlace()), act::delay(0.1f), act::removeSelf()));
}

void DemonAlert::initEvilButton() {
    m_evilButton = addChild(create<VQXButton>("menu_evil.png"));
    // With the centre as anchor, the button's middle lies on the place that the flame flies to.
    m_evilButton->setIgnoresAnchor(false);
    m_evilButton->setAnchor(kAnchorCenter);
    m_evilButton->setPosition(buttonPlace());
    m_evilButton->setZoomOnTouchDown(true);
    m_evilButton->setTouchPriority(kTopTouchPriority);
    m_evilButton->onTap([this] { onEvilClick(); });
}

void DemonAlert::onEvilClick() {
    openScreen<QNScreenId::BossRaid>(QNRaidHubClosed([self = WeakPtr<DemonAlert>(this)] {
        if (self) self->onEvilClose();
    }));
}

void DemonAlert::markButton() {
    // Glow and badge are made together once; later encounters only change the text.
    if (!m_badge) {
        m_evilGlow = addChild(createGlow(), -1);
        m_badge = m_evilButton->addChild(create<Sprite>("ui_circle_bg_small.png"), 1);
        m_badge->setPosition(m_evilButton->size().at({1, 1}) - Vec2(kBadgeInset, kBadgeInset));
        m_badgeLabel = m_badge->addChild(create<TextLabel>("", kBadgeFontSize));
        m_badgeLabel->setPosition(m_badge->size().center());
    }
    m_badgeLabel->setText(m_evilBadgeText);
}

void DemonAlert::onEvilClose() {
    // The marks stay while the encounter still counts as new. Once removed, their pointers are
    // null, so that `markButton` can build them again.
    if (playerData().getNewEvil()) return;
    removeChild(std::exchange(m_evilGlow, nullptr));
    m_evilButton->removeChild(std::exchange(m_badge, nullptr));
}

}  // namespace qan
