/*
 * Builds the town screen from a two-layer parallax node with the fixed interface laid over it, and
 * greets the player on entry. The town is made first, and init gives up without it, since
 * scrolling and the login effects go through m_parallax and m_town. Scrolling is nothing but the x
 * of the parallax node, kept between leftmostOffset and 0. Entering refreshes the charge icon and,
 * until the player data notes that the greeting was given, asks the server for the login campaign.
 * Its reply sets the town's effects, then brings the board, and the login guide comes after that.
 */
#include "Homeland/QNMainScene1.h"

#include <algorithm>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Guide/QNGuideManager.h"
#include "Homeland/QNHomeland1.h"
#include "LoginDays/LoginDaysScreens.h"
#include "PBCampaign.pb.h"
#include "PBPlayer.pb.h"
#include "QNFeatureHooks.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/Hud/QNGameMenu.h"
#include "UI/Hud/QNHeroExpBar.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"
#include "Widgets/TouchArea.h"
#include "Widgets/VQXEventLayer.h"
#include "layout/Timelines.h"
#include "scene/NineSlice.h"
#include "scene/Parallax.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kParallaxTag = 10;
constexpr int kMissionIconTag = 100;
constexpr int kChargeTapAreaTag = 20;

constexpr int kBackdropZ = 2;
constexpr int kTownZ = 4;
constexpr int kMissionIconZ = 1;
constexpr int kBarsZ = 2;
/// Under the bars, so that the menu's entries, which fan out over it, take their taps.
constexpr int kChargeIconZ = 1;
/// The chat's bar lies under the bars too, for the menu's entries to be read over it; its open panel hides them.
constexpr int kChatZ = 1;

// The backdrop moves half as far as the town: an offset of -200 shifts the town by 200 and the
// picture by 100.
constexpr float kBackdropSpeed = 0.5f;
constexpr Vec2 kMissionIconPlace{100, 290};
constexpr Vec2 kChargeIconFromCorner{-60, -190};

// Days count from 0, as the campaign's awards do.
constexpr int kSecondDay = 1;
constexpr int kSeventhDay = 6;
constexpr int kNotYetDue = -1;

// A list shorter than the days is allowed: the size is checked first, and a day past its end
// counts as not to come.
bool isStillToCome(const MsgCampaignOpenResponse& campaign, int day) {
    return day < campaign.awards_size() && campaign.awards(day).operate() == kNotYetDue;
}

// Gives 2 when days 0 and 1 are settled and day 2 is not yet due. 0 also stands for no day found,
// so the result means something only beside a check that a day is still to come.
int nextDay(const MsgCampaignOpenResponse& campaign) {
    for (int day = 0; day <= kSeventhDay; ++day) {
        if (isStillToCome(campaign, day)) return day;
    }
    return 0;
}

}  // namespace

bool QNMainScene1::init() {
    if (!QNPrizeSceneLayer::init() || !initTown()) return false;
    // The touches that the town's buttons and buildings leave scroll it sideways.
    auto* drags = TouchArea::addTo(*this, 0, TouchMode::AllAtOnce);
    drags->setHitTest(TouchArea::everywhere);
    drags->onDrag([this](const Touch& touch) {
        const float x = getOffset() + touch.delta().x;
        // A drag that would reach or pass an end is dropped whole, not cut short: with a leftmost
        // offset of -500, a move from -490 by -20 leaves the town at -490.
        if (x < 0 && x > leftmostOffset()) setOffset(x);
    });
    initHud();
    if (dataManager().isFunctionOpen(kFunctionCharge)) initChargeIcon();
    return true;
}

bool QNMainScene1::initTown() {
    m_town = readCCBNode<QNHomeland1>("ccbi/mainland.ccbi");
    auto* backdrop = create<Sprite>("images/mainland/mainland_ditu.jpg");
    // Nothing has been attached yet, so a failure here ends init before m_parallax is needed.
    if (!m_town || !backdrop) return false;
    backdrop->setAnchor({});
    m_parallax = addChild(create<Parallax>(), 0, kParallaxTag);
    m_parallax->addLayer(backdrop, kBackdropZ, {kBackdropSpeed, 0});
    m_parallax->addLayer(m_town, kTownZ, {1, 0});
    return true;
}

void QNMainScene1::initHud() {
    if (auto* shade = addChild(create<NineSlice>("main_shadow_border.png", windowSize()))) shade->setAnchor({});
    if (Node* panel = addChild(readCCBNode("ccbi/ui_roleinfo.ccbi"))) {
        panel->setPosition(VQXGetScreenPoint(0, -panel->size().height, kAlignTopLeft));
        // Has to follow setPosition, because the bounding box depends on where the panel stands.
        m_prizeList->keepBelow(panel->boundingBox().minY());
    }
    if (Node* icon = addChild(readCCBNode("ccbi/task_icon.ccbi"), kMissionIconZ, kMissionIconTag)) {
        icon->setPosition(kMissionIconPlace);
    }
    if (auto* menu = addChild(create<QNGameMenu>(), kBarsZ)) menu->initMainGameMenu();
    addChild(create<QNHeroExpBar>(), kBarsZ);
    initChat();
}

void QNMainScene1::initChat() {
    if (dataManager().isFunctionOpen(kFunctionChat)) addChild(featureHooks().makeTownChat(), kChatZ);
}

void QNMainScene1::initChargeIcon() {
    m_chargeIcon = addChild(readCCBNode("ccbi/chargeIcon.ccbi"), kChargeIconZ);
    auto* tapArea = m_chargeIcon ? m_chargeIcon->childByTag<VQXEventLayer>(kChargeTapAreaTag) : nullptr;
    if (!tapArea) return;
    m_chargeIcon->setPosition(VQXGetScreenPoint(kChargeIconFromCorner, kAlignTopRight));
    tapArea->onTap([this] { gotoCharge(); });
}

void QNMainScene1::gotoCharge() {
    if (!featureHooks().isChatExpanded()) sceneManager().gotoChargeUI();
}

void QNMainScene1::onEnter() {
    QNPrizeSceneLayer::onEnter();
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/main.mp3", true);
    // The watch lasts only while the scene is on stage, so it is set at each entry. The update
    // right after it catches a change that came in the meantime.
    observeWhileOnStage(kChargeFirstLocalPush, [this] { chargeStateChangeNotify(); });
    updateChargeStat();
    // The flag is set once the campaign's reply arrives, so after a failed request the next entry
    // greets again.
    if (playerData().hasSnapshot() && !playerData().getPoped7Prize()) {
        popLoginPrize();
        popEvilRank();
    }
    guideManager().screenEntered(QNGuideScreen::Town);
    sceneManager().popMissionLayer(false);
}

// Returns the distance really moved: from -480 with a leftmost offset of -500, asking for -50
// gives -20.
float QNMainScene1::scrollSideways(float distance) {
    const float before = getOffset();
    setOffset(before + distance);
    return getOffset() - before;
}

float QNMainScene1::getOffset() const {
    return m_parallax->position().x;
}

void QNMainScene1::setOffset(float x) {
    // The clamp needs its lower bound to be no higher than 0, which leftmostOffset ensures.
    m_parallax->setPosition({std::clamp(x, leftmostOffset(), 0.0f), 0});
}

float QNMainScene1::leftmostOffset() const {
    // A window 960 wide over a town 2400 wide gives -1440. For a town narrower than the window the
    // difference is positive, and the minimum holds it at 0, so that nothing scrolls.
    return std::min(windowSize().width - m_town->size().width, 0.0f);
}

void QNMainScene1::updateChargeStat() {
    runTimeline(m_chargeIcon, playerData().snapshot().currencycharge() > 0 ? "normal" : "first");
}

void QNMainScene1::chargeStateChangeNotify() {
    updateChargeStat();
}

void QNMainScene1::popLoginPrize() {
    MsgCampaignOpenRequest message;
    message.set_id(kLoginDaysCampaign);
    request(kCampaignOpen, message, [this](const MsgCampaignOpenResponse* campaign) {
        if (campaign) loginPrizeResponse(*campaign);
    });
}

// The two effects exclude each other: the seven days' one waits until the second day is no longer
// to come. With days 0 to 2 settled and 3 to 6 not yet due, the first is off and the second is on
// with day 3.
void QNMainScene1::loginPrizeResponse(const MsgCampaignOpenResponse& campaign) {
    const bool firstDay = isStillToCome(campaign, kSecondDay);
    m_town->showNextDayEffect(firstDay);
    m_town->show7DayEffect(!firstDay && isStillToCome(campaign, kSeventhDay), nextDay(campaign));
    playerData().setPoped7Prize(true);

    // The server has prizes waiting, whether or not the board's menu entry shows yet.
    Node* board = QNPlayerData::canGetPrize(&campaign)
                      ? makeScreen<QNScreenId::LoginDays>(QNLoginDaysGreeting{campaign, closeLoginPrize})
                      : nullptr;
    // Without a board there is nothing to wait for, so the guide's turn comes at once; otherwise
    // the board was given the same function to call.
    if (!board) return closeLoginPrize();
    showPopup(board);
}

void QNMainScene1::closeLoginPrize() {
    if (const std::optional<int> guide = playerData().takeLoginGuide()) guideManager().showGuide(*guide);
}

/// The raid's standings greet the player too, once the raid is open; the seven days' board comes over them.
void QNMainScene1::popEvilRank() {
    if (isScreenUnlocked(QNScreenId::RaidStandings) && isScreenBuilt(QNScreenId::RaidStandings)) {
        openScreen(QNScreenId::RaidStandings);
    }
}

}  // namespace qan
