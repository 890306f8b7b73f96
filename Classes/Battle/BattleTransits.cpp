/*
 * Creates the transit for a kind of battle, gives it its delegate and puts it on the running
 * scene, which must exist by then.
 */
#include "Battle/BattleTransits.h"

#include "Battle/QNBattleSwipTransit.h"
#include "Battle/QNBossTransit.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXTransitFade.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace qan {
namespace {

constexpr float kWipeTime = 1;
constexpr float kBossWarningTime = 1.4f;
constexpr float kFadeTime = 0.8f;

// The wipe is the fallback, so a kind added to the enum without a branch here wipes too.
VQXTransit* makeTransit(BattleTransit kind) {
    if (kind == BattleTransit::BossWarning) return create<QNBossTransit>(kBossWarningTime);
    if (kind == BattleTransit::Fade) return create<VQXTransitFade>(kFadeTime, kBlack);
    return create<QNBattleSwipTransit>(kWipeTime);
}

}  // namespace

Node& runBattleTransit(BattleTransit kind, VQXTransitDelegate& delegate) {
    VQXTransit* transit = makeTransit(kind);
    // Set before the transit goes on stage, so that it is in place when the transit starts to
    // report.
    transit->m_delegate = &delegate;
    return *Director::sharedInstance().runningScene()->addChild(transit, kTopZorder);
}

}  // namespace qan
