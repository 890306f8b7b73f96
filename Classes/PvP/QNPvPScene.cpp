/*
 * Runs the arena's screen: the scrolling list of stages, the player's own card, the countdown and
 * the way into a bout. State flows one way: a request goes to the server, the model keeps the
 * reply, and the Arena observer calls setInitInfo, which fills the stages and restarts the
 * countdown. A tap on an opponent goes through onNPCClick, pvpResponse and the battle to a victory
 * or defeat board, and closing the board by its confirm button asks for the state again. Nodes
 * read from layouts may be absent and are checked, while those made in init are used without a
 * check.
 */
#include "PvP/QNPvPScene.h"

#include <random>

#include "Battle/BattleScreens.h"
#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Guide/QNGuideManager.h"
#include "Localize/FormatText.h"
#include "Localize/ReplaceAll.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "Net/QNServiceData.h"
#include "PvP/QNPvPCards.h"
#include "PvP/QNPvPPopups.h"
#include "Resources/Layouts.h"
#include "Shop/ShopScreens.h"
#include "Sound/QNSoundManager.h"
#include "TopList/TopListScreens.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr const char* kBackdrop = "images/pvp/pvp_bg.jpg";
constexpr const char* kPictures[] = {kBackdrop};
const QNScreenFrame kFrame{.pictures = kPictures};

constexpr int kOpponentStages = 5;
constexpr int kTopTenStages = 10;
constexpr int kChallengeGuideTag = 506;
constexpr int kShopButtonTag = 510;
// A wait of 1800 seconds, shown as 30:00, or more is red; from 29:59 down it is green.
constexpr int kCoolDownRed = 1799;
constexpr float kStripHeight = 68;
constexpr int kBackdropZ = -1;
constexpr float kStatusFontSize = 26;
constexpr int kStones = 20;
/// The rules and the top ten stand between the list's two columns of stages.
constexpr float kGapFromRight = -370;
constexpr float kStonesRatio = 1.5f;
constexpr const char* kBattleBackground = "images/pvp/pvp_battle_bg.jpg";
constexpr const char* kMusic = "sound/pvp.mp3";

Button* sideButton(Node& parent, const char* picture, Vec2 place, std::function<void()> tap) {
    auto* backdrop = parent.addChild(create<Sprite>("menu_bg.png"));
    backdrop->setPosition(place);
    auto* button = parent.addChild(create<Button>(picture));
    std::string name = picture;
    // The button is named after its picture without the extension, so pvp_top.png gives pvp_top.
    button->setName(name.substr(0, name.find('.')));
    button->setPosition(place);
    button->onTap(std::move(tap));
    return button;
}

Button* stripButton(Node& parent, const std::string& title, Vec2 place, Vec2 anchor, std::function<void()> tap) {
    auto* button = parent.addChild(create<Button>("ui_button2_nor.png", "ui_button2_sel.png"));
    button->setTitleFont("fonts/Font_UI.fnt");
    button->setTitle(title);
    button->setSize({140, 80});
    // The scale brings the button from 140 by 80 down to 112 by 64, which fits the strip's height
    // of 68.
    button->setScale(0.8f);
    button->setZoomOnTouchDown(false);
    button->setAnchor(anchor);
    button->setPosition(place);
    button->onTap(std::move(tap));
    return button;
}

Label* statusLabel(Node& parent, Vec2 place, Vec2 anchor, Color color) {
    auto* label = parent.addChild(create<TextLabel>("", kStatusFontSize));
    label->setAnchor(anchor);
    label->setPosition(place);
    label->setColor(color);
    return label;
}

// Minutes are not split into hours: 3725 seconds read 62:05.
std::string minutesAndSeconds(int seconds) {
    return formatText("%02d:%02d", seconds / 60, seconds % 60);
}

}  // namespace

QNPvPScene::QNPvPScene() : QNSceneLayer(kFrame) {}

bool QNPvPScene::init() {
    if (!QNSceneLayer::init()) return false;
    const Size window = windowSize();

    m_stages = readCCBNode<Node>("ccbi/pvp_enemy_list.ccbi");
    // Without the layout an empty node takes its place, so the list can still be built and
    // getStage finds no stages.
    if (!m_stages) m_stages = create<Node>();
    for (int index = 0; index < kOpponentStages + kTopTenStages; ++index) {
        // Indices 0 to 4 are the opponents; 5 to 14 become the top-ten places 0 to 9.
        const bool topTen = index >= kOpponentStages;
        if (QNPlayerStage* stage = getStage(topTen ? index - kOpponentStages : index, topTen)) {
            stage->onClick = [this](QNPlayerStage& tapped, const PvpDstInfo& player) { onNPCClick(tapped, player); };
        }
    }
    // The stones must exist before the list gets its delegate, because scrollViewDidScroll moves
    // them without a check. Being added first also puts them behind the list.
    m_stones = addChild(create<Node>());
    generateMountians();

    auto* content = create<Node>();
    content->setSize({window.width, m_stages->size().height});
    content->addChild(m_stages);
    // The content is as wide as the window, so the stages are moved to its right edge and the left
    // side stays free for the player's own stage.
    m_stages->setPosition({window.width - m_stages->size().width, 0});
    m_list = addChild(create<ScrollView>(window, content));
    m_list->setScrollDelegate(this);
    m_list->setContentOffset({0, 0});

    m_info = readCCBNode<QNPvPInfo>("ccbi/pvp_info.ccbi");
    if (m_info) {
        addChild(m_info.get());
        m_info->setPosition(VQXGetScreenPoint(5, -m_info->size().height - 5, kAlignTopLeft));
    }
    auto* close = addChild(create<Button>("ui_closebtn.png", "ui_closebtn_sel.png"), 100, 0);
    close->setName("onCloseButtonClick");
    close->setPosition(VQXGetScreenPoint(-45, -45, kAlignTopRight));
    close->onTap([this] { onCloseButtonClick(); });

    if (auto* ownStage = readCCBNode<Node>("ccbi/pvp_hero_stage.ccbi")) {
        addChild(ownStage);
        ownStage->setPosition({200, 245});
    }
    if (playerData().hasSnapshot()) {
        auto* figure = addChild(create<QNNPCNode>(playerData().getCurrentPosture(), playerData().snapshot().gender()));
        figure->showShadow(true);
        figure->turnRight();
        figure->setPosition({200, 255});
    }
    m_ownCard = readCCBNode<QNPvPPlayerInfo>("ccbi/pvp_playerinfo.ccbi");
    if (m_ownCard) {
        addChild(m_ownCard.get());
        m_ownCard->setPosition({92, 135});
    }

    auto* strip = addChild(create<ColorLayer>(Color{0, 0, 0, 80}));
    strip->setSize({window.width, kStripHeight});
    auto* caption = addChild(create<Sprite>("pvp_text10.png"));
    caption->setAnchor({0, 0});
    caption->setPosition(VQXGetScreenPoint(10, 16, kAlignBottomLeft));
    m_coolDownLabel = statusLabel(*this, VQXGetScreenPoint(180, 16, kAlignBottomLeft), {0, 0}, kGreen);
    stripButton(*this, text("Common.Refresh"), VQXGetScreenPoint(280, 0, kAlignBottomLeft), {0, 0},
                [this] { refresh(); });
    auto* timesCaption = addChild(create<Sprite>("pvp_text8.png"));
    timesCaption->setAnchor({1, 0});
    timesCaption->setPosition(VQXGetScreenPoint(-200, 16, kAlignBottomRight));
    m_timesLeft = statusLabel(*this, VQXGetScreenPoint(-150, 16, kAlignBottomRight), {1, 0}, kYellow);
    stripButton(*this, text("Shop.Buy"), VQXGetScreenPoint(-4, 0, kAlignBottomRight), {1, 0}, [this] { buyTime(); });

    sideButton(*this, "pvp_ranklist.png", {60, 470}, [this] { onRankListClick(); });
    sideButton(*this, "pvp_exchange.png", {60, 370}, [this] { onShopClick(); })->setTag(kShopButtonTag);
    sideButton(*this, "pvp_rule.png", VQXGetScreenPoint(kGapFromRight, -60, kAlignTopRight), [this] { onRuleClick(); });
    sideButton(*this, "pvp_top.png", VQXGetScreenPoint(kGapFromRight, -165, kAlignTopRight),
               [this] { onTopTenClick(); });

    updateBasicInfo();
    // The tick measures from here until the first state arrives and sets the time anew.
    m_lastTick = std::time(nullptr);
    schedule("countdown", 0, [this](float dt) { tick(dt); });
    return true;
}

void QNPvPScene::onEnter() {
    QNSceneLayer::onEnter();
    // The observers are set up before the state is requested below, so that the model's news of
    // the reply finds them in place.
    observeSlices(*this, {QNSlice::Arena}, [this] { setInitInfo(); });
    observeSlices(*this, {QNSlice::Purses, QNSlice::Hero, QNSlice::Formation, QNSlice::Pets},
                  [this] { updateBasicInfo(); });
    observeWhileOnStage<QNServiceData<MsgPvpClearCdResponse>>(
        kPVPClearCDEvent, [this](const auto* cleared) { clearCDPush(cleared ? &cleared->data() : nullptr); });
    QNSoundManager::sharedInstance().playBackgroundMusic(kMusic);
    scheduleOnce("requestState", 0, [this] { requestPvPInitInfo(); });
}

// The backdrop waits for the stage, where its picture is decoded.
void QNPvPScene::onFirstEnter() {
    m_background = addChild(create<Sprite>(kBackdrop), kBackdropZ);
    m_background->setAnchor({0, 0});
    // The backdrop missed the scrolling so far, so it is placed at once to match the list's
    // present offset.
    scrollViewDidScroll(*m_list);
}

QNPlayerStage* QNPvPScene::getStage(int index, bool topTen) const {
    const int tag = index + (topTen ? QNPlayerStage::kFirstTopTenTag : QNPlayerStage::kFirstOpponentTag);
    // The range check keeps the two groups apart, as their tags adjoin: top-ten index 10 would
    // give tag 20, the first opponent, and opponent index -1 would give tag 19, the last of the
    // top ten.
    if (index < 0 || index >= (topTen ? kTopTenStages : kOpponentStages)) return nullptr;
    return m_stages ? dynamic_cast<QNPlayerStage*>(m_stages->childByTag(tag)) : nullptr;
}

void QNPvPScene::requestPvPInitInfo() {
    // From here until pvpInitInfoResponse the close button does nothing, so every end of the
    // request has to reach that method.
    m_loaded = false;
    // However the request ends, the close button works again: a notice drops the callback but not this. The model
    // keeps the state, and tells of it.
    request(kPvpInit, [this](const MsgPvpInitResponse*) { pvpInitInfoResponse(); },
            {.onDropped = [this] { pvpInitInfoResponse(); }});
}

// Ends the wait whether the request succeeded, was refused or was dropped, and so reads no reply.
// The stages are not filled here but in setInitInfo.
void QNPvPScene::pvpInitInfoResponse() {
    updateBasicInfo();
    guideManager().unlockWait();
    m_loaded = true;
}

// Copies the model's state to the screen and may run any number of times. With no state yet it
// changes nothing.
void QNPvPScene::setInitInfo() {
    const auto state = dataManager().arena().state();
    if (!state) return;
    // Each stage holds a copy of its player; a stage that the new lists do not reach stands empty.
    for (const bool topTen : {false, true}) {
        const auto& players = topTen ? state->top10() : state->dsts();
        for (int index = 0; index < (topTen ? kTopTenStages : kOpponentStages); ++index) {
            QNPlayerStage* stage = getStage(index, topTen);
            if (!stage) continue;
            if (index < players.size()) {
                stage->setPlayerData(players[index]);
            } else {
                stage->clear();
            }
        }
    }
    if (m_info) {
        m_info->setVipLv(state->nextviplvl());
        m_info->setVipTimes(state->nexttime());
        m_info->setPoint(state->pvppoint());
    }
    m_timesLeft->setText(std::to_string(state->timeleft()));
    // The server's count is fresh: the countdown runs from now.
    m_coolDown = std::abs(state->cd());
    m_lastTick = std::time(nullptr);
    updateCDTime(m_coolDown);
}

// Zero still shows 00:00; only a number below zero hides the label. The text is clamped as well,
// so that no negative time is ever formatted.
void QNPvPScene::updateCDTime(int seconds) {
    m_coolDownLabel->setVisible(seconds >= 0);
    m_coolDownLabel->setText(minutesAndSeconds(std::max(seconds, 0)));
    m_coolDownLabel->setColor(seconds > kCoolDownRed ? kRed : kGreen);
}

// Counts by the clock, not by frames, so a gap of 40 seconds between two ticks takes 40 off at
// once.
void QNPvPScene::tick(float) {
    const std::time_t now = std::time(nullptr);
    const auto elapsed = static_cast<int>(now - m_lastTick);
    // Most frames fall within the same second and leave here without touching m_lastTick. If the
    // clock is set back, the countdown stands still until the clock has passed m_lastTick again.
    if (elapsed <= 0) return;
    // A long step may end below zero: 1 second left and 3 elapsed give -2, which hides the label.
    // After that this branch is no longer entered until a new state sets the countdown.
    if (m_coolDown > 0) {
        m_coolDown -= elapsed;
        updateCDTime(m_coolDown);
    }
    m_lastTick = now;
}

// Fills the player's own card and the credit from the snapshot; it runs in init and again on each
// change of the observed slices. Before a snapshot exists it leaves everything as it is.
void QNPvPScene::updateBasicInfo() {
    if (!playerData().hasSnapshot()) return;
    const auto& snapshot = playerData().snapshot();
    if (m_info) m_info->setCredit(snapshot.credit());
    if (!m_ownCard) return;
    m_ownCard->setPlayerName(snapshot.name());
    m_ownCard->setPlayerLevel(snapshot.level());
    m_ownCard->setPlayerPower(playerData().getSumPower());
    // The own card has no stars and no stamp of a win. The call for kOwnCard also hides the award
    // and sets the card's own size, and no rank is ever set on it.
    m_ownCard->setPlayerStar(0);
    m_ownCard->setPlayerQuality(QNPvPPlayerInfo::kOwnCard);
    m_ownCard->setWin(false);
}

void QNPvPScene::clearCDPush(const MsgPvpClearCdResponse* cleared) {
    // The model has cleared the countdown already.
    if (cleared && cleared->result()) showWarningDialog(text("PvP.clearCDSucess"));
}

// Only an opponent not yet beaten can be challenged; the other two cases end with a message and
// send nothing.
void QNPvPScene::onNPCClick(QNPlayerStage& stage, const PvpDstInfo& player) {
    if (stage.isTopTen()) {
        showDialog(text("PvP.tip.top5"));
        return;
    }
    if (player.win()) {
        showDialog(text("PvP.tip.won"));
        return;
    }
    // The guide is told only here, after both checks, so a tap that merely brings up a message
    // does not count as a challenge.
    guideManager().refUITriggered(kChallengeGuideTag);
    MsgPvpRequest message;
    message.set_dstpid(player.id());
    // What the bout brings comes with its reply, before the bout is seen: it chimes only once the bout is over.
    playerData().setPlayObtainSound(false);
    request(kPvpChallenge, message, [this](const MsgPvpResponse* reply) { pvpResponse(reply); },
            {.onDropped = [] { playerData().setPlayObtainSound(true); }});
}

void QNPvPScene::pvpResponse(const MsgPvpResponse* reply) {
    // A refused challenge brings nothing to hear later.
    if (!reply) return playerData().setPlayObtainSound(true);
    setPvPResponse(*reply);
}

void QNPvPScene::setPvPResponse(const MsgPvpResponse& reply) {
    // The credit is copied out because onEnd runs after the battle, when the reply can no longer
    // be relied on.
    const int credit = reply.credit();
    startBattle(
        *this, reply.battle(),
        {.background = kBattleBackground, .bossMusic = true, .playerDefender = true, .onEnd = [this, credit](bool won) {
             // The new rank has come with the server's changes.
             QNSoundManager::sharedInstance().playBackgroundMusic(kMusic);
             if (!won) return handlelFail();
             handleSuccess(credit);
         }});
}

void QNPvPScene::handleSuccess(int credit) {
    guideManager().unlockWait();
    showVictoryBoard(VictoryPrize::Credit, credit, "pvp_sucess_tip.png", [this] { confirmSucess(); });
    updateBasicInfo();
}

// The board gets a way to the upgrades only if one of the two screens is unlocked; otherwise it
// receives an empty function. The condition must match gotoEquipUpgrade, or the button would lead
// nowhere.
void QNPvPScene::handlelFail() {
    const bool canUpgrade = isScreenUnlocked(QNScreenId::EquipUpgrade) || isScreenUnlocked(QNScreenId::PetUpgrade);
    showDefeatBoard([this] { confirmFail(); },
                    canUpgrade ? std::function<void()>([this] { gotoEquipUpgrade(); }) : std::function<void()>());
}

// A bout changes the standings, so a new state is fetched once the board is confirmed. It is
// scheduled rather than requested from within the board's own callback, as in confirmFail.
void QNPvPScene::confirmSucess() {
    scheduleOnce("afterVictory", 0.1f, [this] { requestPvPInitInfo(); });
}

void QNPvPScene::confirmFail() {
    scheduleOnce("afterDefeat", 0, [this] { requestPvPInitInfo(); });
}

void QNPvPScene::gotoEquipUpgrade() {
    // Equipment comes first when both screens are unlocked.
    if (isScreenUnlocked(QNScreenId::EquipUpgrade)) {
        openScreen(QNScreenId::EquipUpgrade);
    } else if (isScreenUnlocked(QNScreenId::PetUpgrade)) {
        openScreen(QNScreenId::PetUpgrade);
    }
}

void QNPvPScene::onRankListClick() {
    openScreen<QNScreenId::RankList>(QNRankListEntry{kArenaBoard});
}

void QNPvPScene::onShopClick() {
    openScreen<QNScreenId::Shop>(QNShopEntry{kArenaShop});
}

void QNPvPScene::onRuleClick() {
    showPopup(readCCBNode<QNPvPRuleCCB>("ccbi/pvp_prize_rule.ccbi"));
}

void QNPvPScene::onTopTenClick() {
    showPopup(readCCBNode<QNPvPRankCCB>("ccbi/pvp_ranklist.ccbi"));
}

void QNPvPScene::onCloseButtonClick() {
    // Until the state has come, or its request has ended, the button does nothing.
    if (m_loaded) sceneManager().popLayer();
}

// The callback is empty because the stages are filled only by setInitInfo, through the Arena
// observer. m_loaded is left alone, so the screen can still be closed during a refresh.
void QNPvPScene::refresh() {
    request(kPvpRefresh, [](const MsgPvpInitResponse*) {});
}

void QNPvPScene::buyTime() {
    const auto state = dataManager().arena().state();
    if (!state) return;
    // With nothing left to buy, a message takes the place of the pop-up and no purchase can be
    // sent.
    if (state->canbuytime() <= 0) {
        showDialog(text("PvP.buyTimeOut"));
        return;
    }
    auto* popup = readCCBNode<QNPvPBuyTime>("ccbi/pvp_buy_time.ccbi");
    if (!popup) return;
    // The text holds its line breaks as a backslash followed by an n, which are turned into real
    // ones after the numbers are filled in. The count is passed twice because it fills two places.
    popup->setDesc(replaceAll(text("PvP.buyTimeDesc", state->singletimeprice(), state->totaltimeprice(),
                                   state->canbuytime(), state->canbuytime()),
                              "\\n", "\n"));
    showPopup(popup);
}

void QNPvPScene::scrollViewDidScroll(ScrollView& view) {
    // The list scrolls by itself; the backdrop follows more slowly and the stones faster.
    const float offset = view.contentOffset().y;
    // How far the list can scroll. It is zero or less when the content fits the view; the backdrop
    // then stays at 0, which also avoids a division by zero.
    const float travel = view.contentSize().height - view.size().height;
    if (m_background) {
        const float backdropTravel = m_background->size().height - view.size().height;
        // The backdrop covers its own spare height while the list covers its whole travel, so both
        // reach their ends together. With a travel of 1000, a spare height of 300 and an offset of
        // -300, the backdrop stands at -90 and the stones at -450.
        m_background->setY(travel > 0 ? offset * backdropTravel / travel : 0);
    }
    m_stones->setY(offset * kStonesRatio);
}

// Stacks the stones up the right side: one at the bottom edge, then 20 more, each higher by a
// varying step and shifted to the left.
void QNPvPScene::generateMountians() {
    auto* first = m_stones->addChild(create<Sprite>("pvp_stone1.png"));
    const Size stone = first->size();
    const float right = windowSize().width;
    first->setAnchor({0.5f, 0});
    first->setPosition({right - stone.width / 2, 0});
    // The fixed seed gives the same stones on each visit. The order of the draws matters too:
    // swapping r1 and r2 would change the whole picture.
    std::mt19937 chance(7);
    float height = 0;
    for (int index = 0; index < kStones; ++index) {
        const auto r1 = static_cast<int>(chance() % 4);
        const auto r2 = static_cast<int>(chance() % 5);
        // The step is the stone's height less 100, plus 0 to 160 in steps of 40. For a height of
        // 300 and r2 = 3 it is 120 + 200 = 320, a gap of 20; with r2 below 3 neighbouring stones
        // overlap in height.
        height += r2 * (200.0f / 5) + stone.height - 100;
        auto* next = m_stones->addChild(create<Sprite>("pvp_stone1.png"));
        next->setAnchor({0.5f, 0});
        // The stone stands 100 to 250 to the left of the first one; r1 = 2 puts it 150 away.
        next->setPosition({right - stone.width / 2 - 250 + r1 * 50.0f, height});
    }
}

}  // namespace qan
