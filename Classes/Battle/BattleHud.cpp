/*
 * Works the controls over a battle. The speed is a factor on the shared scheduler, so it affects
 * more than this layer: it is set from the player's saved choice on entering and put back to 1 on
 * leaving. A tap steps the saved speed on, within the level and VIP limits of the pushed settings.
 * The bond panel is up while its button is held, and reads the script, so setModel() must have
 * been called by then.
 */
#include "Battle/BattleHud.h"

#include <fmt/format.h>

#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/TeamBondPanel.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "UI/ScreenPoint.h"
#include "UI/Toasts.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr int kSlowest = 1;
constexpr int kFastest = 3;
constexpr float kTimeScales[] = {1.3f, 1.8f, 2.3f};
constexpr int kBondPanelTag = 12;

}  // namespace

void BattleHud::bindLayout(LayoutBinder& layout) {
    layout.require("m_speed", m_speed);
    layout.require("m_bonds", m_bonds);
    layout.require("m_roundPlate", m_roundPlate);
    layout.require("m_round", m_round);
    layout.onTap("onSpeedClick", [this] { changeSpeedClick(); });
}

void BattleHud::onLayoutLoaded() {
    m_bonds->on(ControlEvent::TouchDown, [this] { fetterDown(); });
    // All three ways in which a touch can end are covered, or the panel could stay up after the
    // finger has gone.
    for (const auto release : {ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside, ControlEvent::TouchCancel}) {
        m_bonds->on(release, [this] { fetterUp(); });
    }
}

void BattleHud::onEnter() {
    QNLayer::onEnter();
    if (playerData().hasSnapshot()) changeSpeed(playerData().getBattleSpeed());
}

void BattleHud::onExit() {
    if (auto* scheduler = Scheduler::existingInstance()) scheduler->setTimeScale(1);
    QNLayer::onExit();
}

void BattleHud::setModel(QNBattleFieldModel& model) {
    m_model = &model;
    m_roundPlate->setVisible(!model.getSimulate());
    if (model.script().has_totalround()) showRound(1, model.script().totalround());
}

void BattleHud::showRound(int round, int totalRound) {
    m_round->setText(fmt::format("{}/{}", round, totalRound));
}

void BattleHud::changeSpeed(int speed) {
    // Also keeps the index into kTimeScales within 0 to 2.
    if (speed < kSlowest || speed > kFastest) speed = kSlowest;
    Scheduler::sharedInstance().setTimeScale(kTimeScales[speed - kSlowest]);
    m_speed->setFrame(fmt::format("battle_speed{}x.png", speed));
}

void BattleHud::changeSpeedClick() {
    QNPlayerData& player = playerData();
    if (!player.hasSnapshot()) return;
    const auto setting = dataManager().pushed().setting;
    // Without pushed settings both limits are 0, which locks nothing for ordinary levels.
    const int neededLevel = setting ? setting->battlex2needlevel() : 0;
    const int neededVip = setting ? setting->battlex3needviplvl() : 0;

    // Goes from 1 to 2, from 2 to 3, and from 3 back to 1. A player whose VIP level is too low for
    // 3 goes from 2 straight to 1, without a message.
    int next = player.getBattleSpeed() % kFastest + 1;
    if (player.snapshot().level() < neededLevel) {
        showPopInfo(text("Common.Speed2Locked", neededLevel));
        next = kSlowest;
    } else if (next == kFastest && player.snapshot().viplevel() < neededVip) {
        next = kSlowest;
    }
    player.setBattleSpeed(next);
    changeSpeed(next);
}

void BattleHud::fetterDown() {
    // Clears a panel that is still up, so that a second press does not stack another under the
    // same tag.
    fetterUp();
    Node* panel = addChild(makeTeamBondPanel(m_model->script()), 1, kBondPanelTag);
    if (panel) panel->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter));
}

void BattleHud::fetterUp() {
    removeChildByTag(kBondPanelTag);
}

}  // namespace qan
