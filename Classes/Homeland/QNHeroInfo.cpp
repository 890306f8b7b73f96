/*
 * Shows the player's data on the role panel and turns taps on it into requests or screens. The
 * layout's nodes are bound first, then onLayoutLoaded adds the gauge, the VIP digits and two
 * invisible tap areas, and onEnter fills in the values and watches for changes. All values come
 * from the player snapshot, so the panel keeps no copy of its own. Its tap actions do nothing
 * while the chat is expanded.
 */
#include "Homeland/QNHeroInfo.h"

#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "Net/PendingRequests.h"
#include "PBPlayer.pb.h"
#include "PBTrade.pb.h"
#include "QNFeatureHooks.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXEventLayer.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr Size kVipDigit{57, 73};
/// The whole power bar buys power; the area is placed from the centre of its button.
constexpr Rect kPowerHotSpot{{-180, -15}, {200, 40}};
constexpr Rect kPortraitHotSpot{{-50, -40}, {100, 92}};
// Indexed by the player's gender value, so the order matters: 0 shows heroicon_big2 and 1 shows
// heroicon_big1.
constexpr const char* kPortraitByGender[] = {"peticon/heroicon_big2.png", "peticon/heroicon_big1.png"};

}  // namespace

void QNHeroInfo::bindLayout(LayoutBinder& layout) {
    layout.require("m_vipnum", m_vipnum);
    layout.require("m_level", m_level);
    layout.require("m_name", m_name);
    layout.require("m_diamond", m_diamond);
    layout.require("m_coin", m_coin);
    layout.require("m_power", m_power);
    layout.require("m_heroicon", m_heroicon);
    layout.require("m_powernode", m_powernode);
    layout.require("m_vipBtn", m_vipBtn);
    layout.require("m_powerBtn", m_powerBtn);
    layout.onTap("onPowerPlus", [this] { powerPlus(); });
    layout.onTap("onVIPClick", [this] { onVIPClick(); });
}

void QNHeroInfo::onLayoutLoaded() {
    // Needs the node and the label that bindLayout has filled, and must come before the first
    // refresh on entering.
    m_gauge.build(m_powernode, m_power);
    m_vipBtn->setTouchPriority(kTopTouchPriority);
    // Starts empty; setVipLv writes the number. The character map begins at '0', so the text has
    // to be made of digits.
    m_vipDigits = m_vipnum->addChild(create<CharMapLabel>("", "fonts/gold_num_big.png", kVipDigit, '0'));
    m_vipDigits->setAnchor({0.5f, 0.5f});

    auto* hotSpot = addChild(create<VQXEventLayer>());
    hotSpot->setSwallow(true);
    // The rectangle's origin is an offset from the button, so the area starts 180 to the left of
    // the button's position and 15 below it, and follows the button if the layout moves it.
    hotSpot->setPosition(m_powerBtn->position() + kPowerHotSpot.origin);
    hotSpot->setSize(kPowerHotSpot.size);
    hotSpot->onTap([this] { powerPlus(); });

    // The portrait is the role button, which opens the roster.
    auto* portrait = addChild(create<VQXEventLayer>());
    portrait->setSwallow(true);
    portrait->setSize(kPortraitHotSpot.size);
    portrait->setPosition(m_heroicon->position() + kPortraitHotSpot.origin);
    portrait->onTap([] {
        if (!featureHooks().isChatExpanded()) openScreen(QNScreenId::PetList);
    });
}

void QNHeroInfo::onEnter() {
    QNLayer::onEnter();
    // A change of either slice refreshes the level, VIP level, purses and gauge. The name and the
    // portrait are set by updateInfo, on entering.
    observeSlices(*this, {QNSlice::Hero, QNSlice::Purses}, [this] { dataChangePushNotify(); });
    updateInfo();
}

void QNHeroInfo::updateInfo() {
    dataChangePushNotify();
    const auto& player = playerData().snapshot();
    m_name->setText(player.name());
    const auto gender = static_cast<size_t>(player.gender());
    // The cast turns a negative gender into a huge index, so this one comparison rejects values at
    // both ends. The portrait then keeps the frame it had.
    if (gender < std::size(kPortraitByGender)) m_heroicon->setFrame(kPortraitByGender[gender]);
}

void QNHeroInfo::dataChangePushNotify() {
    const auto& player = playerData().snapshot();
    setVipLv(player.viplevel());
    m_level->setText(std::to_string(player.level()));
    m_diamond->setText(purseText(player.diamond()));
    m_coin->setText(purseText(player.money()));
    m_gauge.refresh();
}

// The purchase is answered by the change of the purses, or by a question or a notice in its place.
void QNHeroInfo::powerPlus() {
    // Reached from both the plus button and the area over the power bar, so the chat check stands
    // here and not in each handler.
    if (!featureHooks().isChatExpanded()) request(kPowerBuy, protocol::MsgPowerBuyRequest(), kDataChangePushEvent);
}

void QNHeroInfo::setVipLv(int level) {
    m_vipDigits->setText(std::to_string(level));
}

void QNHeroInfo::onVIPClick() {
    if (featureHooks().isChatExpanded()) return;
    openScreen(QNScreenId::VipPage);
}

}  // namespace qan
