/*
 * Leads the player from the account to the town by a chain of requests: account login, server
 * list, game login, creation of a role where there is none, player login and level list. Each
 * reply's callback checks its result and starts the next step; a bad reply ends in fail and a
 * dropped request in abandonRoad. A single loading overlay spans the steps, so a branch that waits
 * for the player has to hide it. The flags m_needCreatePlayer, m_newPlayer and m_changeServerOnly
 * choose between the branches.
 */
#include "Login/QNLoginScene.h"

#include <algorithm>

#include "Battle/BattleScreens.h"
#include "Bridges/TPInterface.h"
#include "Bridges/ThirdPartySdk.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Localize/Text.h"
#include "Login/LoginCodes.h"
#include "Login/QNResourceManager.h"
#include "Net/QNHeatBeating.h"
#include "PBAccountCenter.pb.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "QNCommonHandler.h"
#include "Resources/Layouts.h"
#include "Settings/QNSettingManager.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"

namespace qan {
namespace {

using namespace protocol;

// Names of scheduled polls; the same name must be used to stop one.
constexpr char kSdkPoll[] = "androidLoginUpdate";
constexpr char kPicturesPoll[] = "waitForPictures";
constexpr char kLoginFailed[] = "Login.Failed";

// The kinds of role that the publisher tells apart.
constexpr int kNewRole = 1;
constexpr int kReturningRole = 2;

QNLoginState& login() {
    return dataManager().login();
}

QNSceneLayer* makeTown() {
    return dynamic_cast<QNSceneLayer*>(makeScreen(QNScreenId::Town));
}

/// The server on which the account played last or, for a new account, the recommended one. Null when it is not listed.
const QNServerInfo* usualServer() {
    const std::vector<int32_t>& keys = login().getLastServerKeys();
    if (keys.empty()) return login().getRServer();
    const QNServerList& servers = login().getServers();
    // Only the first key counts: with keys 7 and 3, a list without 7 gives null and 3 is not
    // tried. The result points into the login state's own list.
    const auto found = std::ranges::find(servers, keys.front(), &QNServerInfo::moduleId);
    return found == servers.end() ? nullptr : &*found;
}

void rememberServer() {
    QNSettingManager& settings = QNSettingManager::sharedInstance();
    const int32_t server = login().getCurrentServerModule();
    // The old tag must go before setLastServer overwrites the number it is built from. Moving from
    // server 3 to 7 removes sid:3, stores 7 and sets sid:7; staying on 3 removes the tag and sets
    // it again.
    TPInterface::xgPushDelTag("sid:" + std::to_string(settings.getLastServer()));
    settings.setLastServer(server);
    TPInterface::xgPushSetTag("sid:" + std::to_string(server));
}

void reportRoleToSdk(int kind) {
    const QNServerInfo* server = login().getCurrServerInfo();
    const MsgPlayerLoginResponse& role = playerData().snapshot();
    ThirdPartySdk::getInstance().SetGameInfo(kind, server ? server->getOriginName() : "",
                                             login().getCurrentServerModule(), login().getCurrPlayerName(), role.id(),
                                             role.level(), role.viplevel());
}

}  // namespace

bool QNLoginScene::init() {
    if (!QNSceneLayer::init()) return false;
    m_welcome = addChild(readCCBNode<QNWelcomeCCB>("ccbi/UIWelcome.ccbi"));
    // The scene fails to open without the welcome panel, so the other methods use m_welcome
    // unchecked.
    if (!m_welcome) return false;
    m_welcome->setListener(this);
    QNSoundManager::sharedInstance().playBackgroundMusic(kLoginMusic);
    showWelcome();
    // If the SDK is logged in already, the poll starts the account login without a tap.
    watchSdkLogin();
    return true;
}

void QNLoginScene::onEnter() {
    QNSceneLayer::onEnter();
    // The flags are read here and not in init, because the code that makes the scene sets them
    // after it is created.
    if (!m_changeServerOnly && !m_relogin) requests::noticeRequest();
}

void QNLoginScene::showWelcome() {
    m_welcome->hideCreateRole();
    m_welcome->showLogo(true);
    m_welcome->setMask(false);
    m_welcome->setPluginVisible(true);
}

void QNLoginScene::hideAll() {
    m_welcome->setPluginVisible(false);
    m_welcome->hideCreateRole();
}

void QNLoginScene::showCreateRole(const std::string& name) {
    m_welcome->showCreateRole(this, name);
}

void QNLoginScene::showServerList() {
    sceneManager().hideNetworkLoading();
    // With this cleared, the next tap on start goes through the SDK's login again.
    ThirdPartySdk::getInstance().setLoggedIn(false);
    // A list that is already open is kept, so a second call does not stack another pop-up.
    if (m_serverList) return;
    m_serverList = readCCBNode<QNServersCCB>("ccbi/UIServers.ccbi");
    if (!m_serverList) return abandonRoad();
    m_serverList->setListener(this);
    showPopup(m_serverList, PopIn::No);
}

// One overlay lasts from step to step, so that a slow road shows it even when each step is quick.

RequestOptions QNLoginScene::stepOptions() {
    // Shared by every step of the chain, so that a dropped request takes the overlay down as a
    // failed one does.
    return {.owner = this, .onDropped = [this] { abandonRoad(); }};
}

void QNLoginScene::awaitStep(bool sent) {
    // Takes the result of a send: a request that was not sent will bring no reply, so the chain
    // ends at once.
    sent ? sceneManager().showNetworkLoading() : abandonRoad();
}

void QNLoginScene::abandonRoad() {
    sceneManager().hideNetworkLoading();
    // Once the role exists, the panel has nothing left to choose.
    if (!m_needCreatePlayer || !m_welcome->isCreatingRole()) showWelcome();
}

void QNLoginScene::fail(const std::string& message) {
    // The overlay comes down before the warning is shown.
    abandonRoad();
    showWarningDialog(message);
}

void QNLoginScene::onWStartClickNotify() {
    ThirdPartySdk& sdk = ThirdPartySdk::getInstance();
    if (sdk.isLoggedIn()) return requestAccountLogin();
    // The SDK's login gives no result here; the poll started before it notices when the player is
    // logged in.
    watchSdkLogin();
    sdk.login();
}

void QNLoginScene::onWAccountClickNotify() {
    ThirdPartySdk::getInstance().center();
}

void QNLoginScene::watchSdkLogin() {
    // An interval of zero checks on every frame.
    schedule(kSdkPoll, 0, [this](float) { androidLoginUpdate(); });
}

void QNLoginScene::androidLoginUpdate() {
    if (ThirdPartySdk::getInstance().isLoggedIn()) requestAccountLogin();
}

void QNLoginScene::requestAccountLogin() {
    // The poll must stop first, or it would send another login on each frame while the SDK stays
    // logged in.
    unschedule(kSdkPoll);
    m_welcome->setButtonVisible(false);
    awaitStep(requests::autoLogin([this](const QNAccResult* result) { accountLoginCallback(result); }, stepOptions()));
}

void QNLoginScene::accountLoginCallback(const QNAccResult* result) {
    if (!result) return fail(text(kLoginFailed));
    if (result->code != QNAccResult::kSuccess) return fail(result->msg);
    runAfter(0, [this] { requestServerList(); });
    // Set once the account is accepted and cleared again in loginPlayerCallback, when the chain is
    // through.
    QNSettingManager::sharedInstance().setIsAutoLogin(true);
}

void QNLoginScene::requestServerList() {
    const auto onReply = [this](const QNServerList* servers) { serverlistCallback(servers); };
    const bool sent = sendRequest<QNServerList>(kServerList, onReply, stepOptions());
    // The settings ask before this scene runs, when the overlay would cover the town.
    if (runningScreen() == this) awaitStep(sent);
}

void QNLoginScene::serverlistCallback(const QNServerList* servers) {
    if (!servers) return fail(text(kLoginFailed));
    if (servers->empty()) return fail(text("Login.NoServer"));

    // A scene that only offers another server skips the usual one, so the player gets the list.
    const QNServerInfo* server = m_changeServerOnly ? nullptr : usualServer();
    if (!server) return showServerList();
    if (server->isClosed()) {
        // The list opens first, and the notice about the closed server follows it.
        showServerList();
        showDialog(server->getMaintanceString());
        return;
    }
    // Set before the game login, because requests go to the current server.
    login().setCurrServerInfo(*server);
    requestLoginGame();
}

void QNLoginScene::requestLoginGame() {
    awaitStep(requests::loginGame([this](const auto* reply) { loginGameCallback(reply); }, stepOptions()));
}

void QNLoginScene::loginGameCallback(const MsgLoginGameResponse* reply) {
    if (!reply) return fail(text(kLoginFailed));
    QNCommonHandler::sharedInstance().setLoginedGame(true);
    // Once a server has answered, closing the server list leads no longer back to the town.
    m_changeServerOnly = false;

    switch (reply->code()) {
        case kGameLoginRefused:
            showServerList();
            // After a refusal the recommended server, if there is one, becomes the current one
            // until the player picks another.
            if (const QNServerInfo* server = login().getRServer()) login().setCurrServerInfo(*server);
            showDialog(reply->msg());
            // Leaves before rememberServer, so that a server which refused is not kept as the last
            // one.
            return;
        case kGameLoginHasRole:
            m_needCreatePlayer = false;
            loginPlayer(reply->playername());
            break;
        case kGameLoginNeedsRole:
            // The chain pauses here for the player, whereas the case above goes straight on and
            // keeps the overlay.
            sceneManager().hideNetworkLoading();
            m_needCreatePlayer = true;
            showCreateRole(reply->playername());
            break;
        default: fail(text(kLoginFailed));
    }
    rememberServer();
}

void QNLoginScene::onStartClickNotify(GenderCfg gender) {
    // The role panel stored the name there just before this call.
    const std::string name = login().getCurrPlayerName();
    if (name.empty()) return fail(text("Login.NoName"));
    // Where the role exists already, only its login is left to do.
    if (!m_needCreatePlayer) return loginPlayer(name);

    MsgCreatePlayerRequest message;
    message.set_name(name);
    message.set_gender(gender);
    const auto onReply = [this](const QNUserCreatePlayerInfo* role) { createPlayerCallback(role); };
    awaitStep(sendRequest<QNUserCreatePlayerInfo>(kCreatePlayer, message, onReply, stepOptions()));
}

void QNLoginScene::createPlayerCallback(const QNUserCreatePlayerInfo* role) {
    if (!role) return fail(text("Login.CreateFailed"));
    // Decides later that the role is reported as new and that the first battles come before the
    // town.
    m_newPlayer = true;
    // From here on a failure leads to the welcome view and no longer to the role panel.
    m_needCreatePlayer = false;
    loginPlayer(role->name);
}

void QNLoginScene::loginPlayer(const std::string& name) {
    login().setCurrPlayerName(name);
    // New and returning roles meet here; the level list is asked for only after the server has
    // acknowledged the login.
    awaitStep(requests::loginPlayer(
        name, [this](const QNAck* ack) { requestLevelList(ack); }, stepOptions()));
}

void QNLoginScene::requestLevelList(const QNAck* loggedIn) {
    if (!loggedIn) return fail(text(kLoginFailed));
    const auto onReply = [this](const QNAck* levels) { loginPlayerCallback(levels); };
    awaitStep(sendRequest<QNAck>(kLevelList, MsgLevelListRequest(), onReply, stepOptions()));
}

void QNLoginScene::loginPlayerCallback(const QNAck* levels) {
    if (!levels) return fail(text(kLoginFailed));
    // Called for its effect alone, as the instance it gives is not used.
    QNHeatBeating::sharedInstance();
    reportRoleToSdk(m_newPlayer ? kNewRole : kReturningRole);
    QNSettingManager::sharedInstance().setIsAutoLogin(false);
    enterTownWhenReady();
}

void QNLoginScene::enterTownWhenReady() {
    // The pictures that the title left to decode are still coming: the overlay stays until they are there, so that
    // no frame of the town waits for them.
    if (!QNResourceManager::sharedInstance().isReady()) {
        return schedule(kPicturesPoll, 0, [this](float) {
            if (!QNResourceManager::sharedInstance().isReady()) return;
            // The poll stops before the second call, which finds the pictures ready and goes on to
            // the town.
            unschedule(kPicturesPoll);
            enterTownWhenReady();
        });
    }
    sceneManager().hideNetworkLoading();
    // The first battles are given the function that makes the town, not a finished town.
    sceneManager().replaceLayer(m_newPlayer ? makeFirstBattles(makeTown) : makeTown());
}

void QNLoginScene::onServerChangeNotify() {
    // With no server picked, the list stays open.
    if (!login().getCurrServerInfo()) return;
    // The member is emptied as the list closes, since showServerList opens a new one only when it
    // is null.
    std::exchange(m_serverList, nullptr)->closePopup();
    m_welcome->showCurrentServer();
    // Requests go to the new server from here on, so there is no way back to the town.
    m_changeServerOnly = false;
    requestLoginGame();
}

void QNLoginScene::onServerListCloseNotify() {
    // The list was all this scene had to offer, so closing it replaces the scene with a new town.
    if (m_changeServerOnly) return sceneManager().replaceLayer(makeTown());
    std::exchange(m_serverList, nullptr)->closePopup();
    // Goes back to where the list was opened from: to the role panel if the server had asked for a
    // role, otherwise to the welcome view.
    m_needCreatePlayer ? showCreateRole() : showWelcome();
}

void QNLoginScene::onServerClickNotify() {
    m_welcome->hideCreateRole();
    showServerList();
}

void QNLoginScene::onBackClickNotify() {
    showWelcome();
    // Going back also drops the SDK's login, so the next start asks for the account again.
    ThirdPartySdk::getInstance().setLoggedIn(false);
}

}  // namespace qan
