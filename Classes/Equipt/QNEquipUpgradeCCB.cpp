#include "Equipt/QNEquipUpgradeCCB.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "Commands.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/Thing.h"
#include "Localize/CoinText.h"
#include "Localize/QNLocalizeManager.h"
#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "ModelItem.pb.h"
#include "PBEquip.pb.h"
#include "PBPlayer.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/ButtonTitle.h"
#include "UI/Countdown.h"
#include "UI/Qan/AttributeRows.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/ScreenPoint.h"
#include "UI/SortContainer.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/BitmapLabel.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr const char* kUpgradeSound = "sound/equip_upgrade.mp3";
constexpr const char* kUpgradeTimeline = "upgrade";
constexpr const char* kTitleFont = "fonts/Font_UI.fnt";
constexpr const char* kNoValue = "---";

/// Above this VIP level the forge has no cool-down clock to show.
constexpr int kClockVipLimit = 4;

constexpr Size kIconSize{100, 100};
constexpr Vec2 kIconPlace{10, 10};
constexpr float kRowGap = 6;

// The rows of what a strengthening brings: a name, then the value now, an arrow and the value after.
constexpr float kFirstAttributeY = 120;
constexpr float kAttributeRowHeight = 40;
constexpr float kAttributeFontSize = 20;
constexpr float kNameX = 10;
constexpr float kNowX = 150;
constexpr float kArrowX = 222;
constexpr float kAfterX = 270;
constexpr Color kGainColor{0, 255, 0};
constexpr Color kOverLimitColor{255, 0, 0};
constexpr float kInProgressFontSize = 24;

// The grades gained rise over the piece and fade.
constexpr int kGainedTag = 10;
constexpr float kGainedStartScale = 0.5f;

}  // namespace

void QNEquipUpgradeCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_equipBorder", m_equipBorder);
    layout.require("m_canUpgrade", m_canUpgrade);
    layout.require("m_sucessRateNode", m_sucessRateNode);
    layout.require("m_CostCDNode", m_CostCDNode);
    layout.require("m_plusNode", m_plusNode);
    layout.require("m_button", m_button);
    layout.require("m_upeffect", m_upeffect);
    layout.require("m_tipboard", m_tipboard);
    layout.require("m_board1", m_board1);
    layout.require("m_board2", m_board2);
    layout.require("m_backing", m_backing);
    layout.require("m_rateValue", m_rateValue);
    layout.require("m_nextLevel", m_nextLevel);
    layout.require("m_nextRow", m_nextRow);
    layout.require("m_costValue", m_costValue);
    layout.require("m_costRow", m_costRow);
    layout.require("m_clock", m_clock);
    layout.require("m_clockRow", m_clockRow);
    layout.onTap("onUpgradeClick", [this] {
        requestUpgradeEquip();
        if (Timelines* timelines = Timelines::of(this)) timelines->run(kUpgradeTimeline);
    });
}

void QNEquipUpgradeCCB::onLayoutLoaded() {
    modifyControlButton(*m_button, kTitleFont, 1);
    m_button->onTapWhileDisabled([this] { showPopInfo(whyClosed()); });
    // A window wider than the design area widens the boards, and keeps the rest in the middle of them. The panel is
    // read once for the screen's life, so this happens once however often it comes back on stage.
    const float margin = getHorizonSpace();
    for (NineSlice* board : {m_backing.get(), m_board1.get(), m_board2.get(), m_tipboard.get()}) {
        board->setSize({board->size().width + 2 * margin, board->size().height});
    }
    for (const auto& child : children()) child->setX(child->position().x + margin);
    setSize({size().width + 2 * margin, size().height});
    clearTerms();
}

void QNEquipUpgradeCCB::onEnter() {
    QNLayer::onEnter();
    const int vip = playerData().hasSnapshot() ? playerData().snapshot().viplevel() : 0;
    m_clockRow->setVisible(vip <= kClockVipLimit);
    // A piece whose terms did not come, as when they were lost with the link, has them asked for again.
    if (m_equipId > 0 && !m_hasTerms && isFree()) requestUpgradeInfo();
    updateButton();
}

void QNEquipUpgradeCCB::setEquipId(int identifyId) {
    m_equipId = 0;
    m_hasTerms = false;
    const ItemData* piece = identifyId > 0 ? playerData().getEquip(identifyId) : nullptr;
    const model::ModelItem* record = piece ? staticData().selectItemData(piece->modelid()) : nullptr;
    if (record && record->iconid() > 0) {
        m_equipId = identifyId;
        updateEquipImage(*piece);
        requestUpgradeInfo();
    } else {
        clearTerms();
    }
    updateButton();
}

void QNEquipUpgradeCCB::updateEquipImage(const ItemData& piece) {
    if (!m_icon) {
        m_icon = m_equipBorder->addChild(create<QNThingSlot>(QNSlotLook{.size = kIconSize}), 1);
        m_icon->setPosition(kIconPlace);
    }
    m_icon->setThing(Thing::ofItem(piece));
}

void QNEquipUpgradeCCB::clearTerms() {
    // The icon goes with the piece, so that an empty panel shows nothing of the last one.
    if (m_icon) m_icon->removeFromParent();
    m_icon = nullptr;
    stopCountdown(*m_clock);
    // Dashes rather than blanks, so that no caption seems to have lost its value.
    for (Label* label : {m_rateValue.get(), m_costValue.get(), m_clock.get(), m_nextLevel.get(), m_canUpgrade.get()}) {
        label->setText(kNoValue);
    }
    m_clock->setColor(kWhite);
    for (Node* row : {m_sucessRateNode.get(), m_nextRow.get(), m_costRow.get(), m_clockRow.get()}) {
        sortContainerNode(*row, kRowGap);
    }
    m_plusNode->removeAllChildren();
}

void QNEquipUpgradeCCB::requestUpgradeInfo() {
    if (m_equipId <= 0) return;
    PBEquipUpgradeInfoRequest ask;
    ask.set_identifyid(m_equipId);
    request(kEquipUpgradeInfo, ask, [this](const PBEquipUpgradeInfoResponse* terms) {
        // Terms of a piece that is no longer shown are of no use.
        if (terms && terms->identifyid() == m_equipId) setUpgradeInfo(*terms);
    });
}

void QNEquipUpgradeCCB::setUpgradeInfo(const PBEquipUpgradeInfoResponse& terms) {
    m_hasTerms = true;
    m_rateValue->setText(fmt::format("{}%", terms.rate()));
    sortContainerNode(*m_sucessRateNode, kRowGap);
    m_cost = terms.cost();
    m_costValue->setText(text("Common.ACountOfCoin", convertCoinNumber(m_cost)));
    sortContainerNode(*m_costRow, kRowGap);
    setCDTime(terms.cd());
    m_canUpgrade->setText(terms.canuptimes() > 0 ? text("Equip.Upgrade.CanUpgrade", terms.canuptimes())
                                                 : text("Equip.Upgrade.Tip2"));
    m_nextLevel->setText(fmt::format("+{}", terms.canuplevel()));
    sortContainerNode(*m_nextRow, kRowGap);
    showAttributes(terms);
    updateButton();
}

void QNEquipUpgradeCCB::showAttributes(const PBEquipUpgradeInfoResponse& terms) {
    m_plusNode->removeAllChildren();
    const ItemData* piece = playerData().getEquip(m_equipId);
    const QNAttributeRowLook look{.fontSize = kAttributeFontSize, .columns = {{kNameX, kNowX, kArrowX, kAfterX}}};
    float y = kFirstAttributeY;
    for (const PBAttribute& after : terms.attrafterup()) {
        const int now = piece ? getPropValue(piece->attrs(), static_cast<uint8_t>(after.id())) : 0;
        addAttributeRow(*m_plusNode, {after.id(), now, after.value()}, look)->setPosition({0, y});
        y -= kAttributeRowHeight;
    }
}

void QNEquipUpgradeCCB::setCDTime(int seconds) {
    m_coolDown = std::abs(seconds);
    m_overLimit = seconds < 0;
    countDown(*m_clock, {.seconds = m_coolDown,
                         .describe = [](int64_t left) { return convertSecondToMinute(static_cast<int>(left)); },
                         .onSecond = [this](int64_t left) { updateCDTime(static_cast<int>(left)); }});
}

void QNEquipUpgradeCCB::updateCDTime(int seconds) {
    m_coolDown = seconds;
    if (m_coolDown < 1) m_overLimit = false;
    m_clock->setColor(m_overLimit ? kOverLimitColor : kWhite);
    updateButton();
}

void QNEquipUpgradeCCB::updateButton() {
    m_button->setEnabled(m_equipId > 0 && m_hasTerms && m_coolDown < kOpenBelow);
}

std::string QNEquipUpgradeCCB::whyClosed() const {
    if (m_equipId <= 0) return text("Equip.Upgrade.PickFirst");
    if (m_coolDown >= kOpenBelow) {
        return text("Equip.Upgrade.TooHot", convertSecondToMinute(m_coolDown - kOpenBelow + 1));
    }
    return text("Common.Loading");
}

void QNEquipUpgradeCCB::requestUpgradeEquip() {
    const ItemData* piece = m_equipId > 0 ? playerData().getEquip(m_equipId) : nullptr;
    if (!piece || !isFree()) return;
    PBEquipUpgradeRequest strengthen;
    strengthen.set_identifyid(m_equipId);
    // The grades that a success gains are counted from the piece as it was asked for.
    const int before = piece->upgradelvl();
    request(kEquipUpgrade, strengthen,
            [this, before](const PBEquipUpgradeResponse* reply) {
                inUpgrading(false);
                if (!reply) return upgradeTurnedDown();
                if (reply->identifyid() == m_equipId) showLevelsGained(reply->level() - before);
                upgradeEquipCallback(*reply);
            },
            {.overlay = Overlay::None,
             .onDropped = [this] { upgradeTurnedDown(); },
             .onRefused = [this] { upgradeTurnedDown(); }});
    inUpgrading(true);
    QNSoundManager::sharedInstance().stopAllEffects();
    QNSoundManager::sharedInstance().playEffect(kUpgradeSound);
}

void QNEquipUpgradeCCB::upgradeTurnedDown() {
    inUpgrading(false);
    requestUpgradeInfo();
}

void QNEquipUpgradeCCB::upgradeEquipCallback(const PBEquipUpgradeResponse& reply) {
    showCoinPopInfo(-m_cost, 0);
    // The record has taken the reply; the piece that it names is the one that changed, whichever is shown now.
    setCDTime(reply.cd());
    requestUpgradeInfo();
}

void QNEquipUpgradeCCB::showLevelsGained(int gained) {
    if (Node* old = m_upeffect->childByTag(kGainedTag)) old->removeFromParent();
    auto* label =
        m_upeffect->addChild(create<BitmapLabel>(text("Equip.Upgrade.UpLevel", gained), kTitleFont), 1, kGainedTag);
    if (!label) return;
    label->setColor(kGainColor);
    label->setScale(kGainedStartScale);
    label->setOpacity(0);
    // It holds nothing up: the next try may start while it fades.
    label->runAction(
        act::sequence(act::together(act::fadeIn(0.2f), act::sequence(act::scaleTo(0.3f, 1.5f), act::scaleTo(0.1f, 1.0f),
                                                                     act::delay(0.4f), act::fadeOut(0.5f))),
                      act::removeSelf()));
}

void QNEquipUpgradeCCB::inUpgrading(bool upgrading) {
    if (!m_inProgress) {
        m_inProgress = addChild(create<TextLabel>(text("Equip.Upgrade.InUpgrading"), kInProgressFontSize), 1);
        m_inProgress->setPosition(m_button->position());
    }
    m_inProgress->setVisible(upgrading);
    m_button->setVisible(!upgrading);
}

}  // namespace qan
