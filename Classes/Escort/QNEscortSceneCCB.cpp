#include "Escort/QNEscortSceneCCB.h"

#include <fmt/format.h>

#include "Battle/BattleScreens.h"
#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "Net/NetEvents.h"
#include "PBEscort.pb.h"
#include "Resources/Layouts.h"
#include "UI/Popup.h"
#include "UI/Qan/QNDesc.h"
#include "UI/Qan/QNGoddessDetail.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "Widgets/VQXEventLayer.h"
#include "core/Random.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "text/Label.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr char kTickTimer[] = "tick";
constexpr float kTickInterval = 1.0f;
constexpr int kBackgroundZ = -10;
constexpr int kRobButton = 0;
constexpr int kBattleBackgrounds = 10;
constexpr int kGoddessQualities = 5;
/// A step of the tick that falls short of its second by less than this still counts as the whole second.
constexpr float kTickTolerance = 0.01f;
/// The word over the player's own goddess, a little above her head.
constexpr float kOwnMarkSize = 22;
constexpr float kOwnMarkAbove = 14;
constexpr TextOutline kOwnMarkOutline{2, {59, 45, 4}};

}  // namespace

QNEscortSceneCCB::~QNEscortSceneCCB() = default;

bool QNEscortSceneCCB::init() {
    if (!QNLayer::init()) return false;
    m_speed = (windowSize().width - 2 * kMargin) / kUsualSeconds;
    return true;
}

void QNEscortSceneCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfRobTime", m_ttfRobTime);
    layout.require("m_ttfCountDown", m_ttfCountDown);
    layout.require("m_ttfEscortTime", m_ttfEscortTime);
    layout.onTap("onDescClick", [this] { onDescClick(); });
    layout.onTap("onRefreshClick", [this] { refreshScene(); });
    layout.onTap("onHomeClick", [this] { onHomeClick(); });
    layout.onTap("onStartClick", [this] { onStartClick(); });
}

void QNEscortSceneCCB::onEnter() {
    QNLayer::onEnter();
    // A robbery of the player's own goddess, or her arrival, may come while the map is open.
    observeSlices(*this, {QNSlice::Escorts}, [this] { refreshCallback(); });
    if (!m_container) {
        auto* background = addChild(create<Sprite>("images/Escort/Escort_scene_bg.jpg"), kBackgroundZ);
        if (background) background->setPosition({size().width / 2, size().height / 2});
        m_container = addChild(create<Node>());
    }
    schedule(kTickTimer, kTickInterval, [this](float elapsed) { tick(elapsed); });
    refreshScene();
}

void QNEscortSceneCCB::onExit() {
    unschedule(kTickTimer);
    QNLayer::onExit();
}

void QNEscortSceneCCB::refreshScene() {
    request(kEscortInit, MsgEscortInitRequest(), kEscortInitUpdatePushEvent);
}

void QNEscortSceneCCB::refreshCallback() {
    const auto state = dataManager().escorts().state();
    if (!state) return;
    m_state = std::make_unique<MsgEscortInitResponse>(*state);
    m_carried = 0;
    addOrUpdateGoddesses();
}

void QNEscortSceneCCB::addOrUpdateGoddesses() {
    if (!m_state || !m_container) return;
    m_container->setPosition({0, 0});
    m_container->removeAllChildren();
    m_ttfEscortTime->setText(fmt::format("{}", m_state->escortcount()));
    m_ttfRobTime->setText(fmt::format("{}", m_state->robcount()));
    showCountdown();
    for (const PBGoddessInfo& goddess : m_state->goddesses()) addOrUpdateGoddess(goddess);
}

void QNEscortSceneCCB::showCountdown() {
    m_ttfCountDown->setText(m_state && m_state->escortcd() > 0 ? convertTimeStr(m_state->escortcd())
                                                               : text("Escort.NotEscorting"));
}

void QNEscortSceneCCB::addOrUpdateGoddess(const PBGoddessInfo& goddess) {
    if (goddess.quality() < 0 || goddess.quality() >= kGoddessQualities) return;
    auto* sprite = create<Sprite>(fmt::format("Escort_meinv{}.png", goddess.quality()));
    if (!sprite) return;
    // A length of 0 would divide by nothing: such a goddess is reckoned by the usual length.
    const int total = goddess.totaltime() > 0 ? goddess.totaltime() : kUsualSeconds;
    const float travelled = 1.0f - static_cast<float>(std::clamp(goddess.lefttime(), 0, total)) / total;
    const float width = size().width;
    const float x =
        (width - windowSize().width) / 2 + kMargin + (width - 2 * kMargin) * travelled - m_container->position().x;
    const float y = kLowest + Random::sharedInstance().between(0, kHeightRange);
    sprite->setPosition({x, y});
    sprite->setName(fmt::format("goddess{}", goddess.ownerpid()));
    m_container->addChild(sprite);
    if (goddess.ownerpid() == playerData().snapshot().id()) {
        auto* mark = sprite->addChild(create<TextLabel>(text("Escort.Yours"), kOwnMarkSize));
        mark->setColor(kYellow);
        mark->setOutline(kOwnMarkOutline);
        mark->setPosition({sprite->size().width / 2, sprite->size().height + kOwnMarkAbove});
        mark->setName("ownGoddess");
    }

    auto* tapArea = sprite->addChild(create<VQXEventLayer>(), 0);
    tapArea->setSize(sprite->size());
    tapArea->setSwallow(true);
    // The area keeps its own copy: the next state replaces the map's.
    tapArea->onTap([this, copy = goddess] { onGoddessClick(copy); });
}

void QNEscortSceneCCB::tick(float elapsed) {
    if (m_container) m_container->setPosition(m_container->position() + Vec2{elapsed * m_speed, 0});
    if (!m_state) return;
    m_carried += elapsed + kTickTolerance;
    const int seconds = static_cast<int>(m_carried);
    m_carried -= static_cast<float>(seconds) + kTickTolerance;
    m_state->set_escortcd(std::max(0, m_state->escortcd() - seconds));
    showCountdown();
}

void QNEscortSceneCCB::onGoddessClick(const PBGoddessInfo& goddess) {
    auto* detail = create<QNGoddessDetail>(&goddess);
    if (goddess.ownerpid() != playerData().snapshot().id()) {
        detail->addButton(text("Escort.Rob"), kRobButton);
        detail->onTap(kRobButton, [this, detail, ownerId = goddess.ownerpid()] {
            detail->hide();
            onRobClick(ownerId);
        });
    }
    detail->showCentered();
}

void QNEscortSceneCCB::onRobClick(int ownerId) {
    MsgEscortRobRequest message;
    message.set_targetpid(ownerId);
    message.set_type(ESCORT_TYPE_ROB);
    // What the robbery brings comes with its reply, before the fight is seen: it chimes only once the fight is over. A
    // refusal is told in the server's words.
    playerData().setPlayObtainSound(false);
    request(kEscortRob, message, [this](const MsgEscortRobResponse* reply) { robCallback(reply); },
            {.onDropped = [] { playerData().setPlayObtainSound(true); }});
}

void QNEscortSceneCCB::robCallback(const MsgEscortRobResponse* reply) {
    if (!reply) return playerData().setPlayObtainSound(true);
    // The reply counts the robbery, won or lost; the map says so before the next state comes.
    if (m_state) {
        m_state->set_robcount(reply->robcount());
        m_ttfRobTime->setText(fmt::format("{}", m_state->robcount()));
    }
    const int money = reply->money();
    const std::string background =
        fmt::format("map/battle{}.jpg", Random::sharedInstance().below(kBattleBackgrounds) + 1);
    startBattle(*this, reply->battle(),
                {.background = background, .bossMusic = true, .playerDefender = true, .onEnd = [this, money](bool won) {
                     if (won) return handleSuccess(money);
                     handlelFail();
                 }});
}

void QNEscortSceneCCB::handleSuccess(int money) {
    showVictoryBoard(VictoryPrize::Coins, money, "Escort_txt.png", [this] { confirmRobSucess(); });
}

void QNEscortSceneCCB::handlelFail() {
    showDefeatBoard([this] { confirmRobFail(); }, [this] { gotoEquipUpgrade(); });
}

// The boards close themselves, and the map waits for the next state as it is.
void QNEscortSceneCCB::confirmRobSucess() {}

void QNEscortSceneCCB::confirmRobFail() {}

void QNEscortSceneCCB::gotoEquipUpgrade() {
    if (isScreenUnlocked(QNScreenId::EquipUpgrade)) {
        openScreen(QNScreenId::EquipUpgrade);
    } else if (isScreenUnlocked(QNScreenId::PetUpgrade)) {
        openScreen(QNScreenId::PetUpgrade);
    }
}

void QNEscortSceneCCB::onStartClick() {
    if (m_state && m_state->escortcd() > 0) return showPopInfo(text("Escort.Escorting"));
    auto* popup = readCCBNode<QNEscortGoddessCCB>("ccbi/escortGoddess.ccbi");
    if (!popup) return;
    popup->setListener(this);
    showPopup(popup);
}

void QNEscortSceneCCB::escortGoddessNotify(const PBGoddessInfo& goddess) {
    // Without a state the new goddess shows with the next one.
    if (!m_state) return;
    *m_state->add_goddesses() = goddess;
    m_state->set_escortcd(goddess.lefttime());
    // The server counts her too; the map says so before the next state comes.
    m_state->set_escortcount(m_state->escortcount() + 1);
    m_ttfEscortTime->setText(fmt::format("{}", m_state->escortcount()));
    showCountdown();
    addOrUpdateGoddess(goddess);
}

void QNEscortSceneCCB::onHomeClick() {
    sendNoResponse(kEscortExit, MsgEscortExitRequest());
    if (m_host) m_host->onGoBackNotify();
}

void QNEscortSceneCCB::onDescClick() {
    auto* desc = create<QNDesc>();
    desc->setDesc(text("Escort.Desc"));
    showPopup(desc);
}

}  // namespace qan
