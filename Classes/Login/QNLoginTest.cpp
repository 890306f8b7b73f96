/*
 * Runs a login loop: account login, server list, game login, role login, level list, a pause, and
 * round again. Each step sends its request and leaves the next step to the reply handler, so the
 * steps run strictly one after another. A step that does not succeed starts nothing further, and
 * the loop then stays where it stopped. The chosen server and the login key are kept in the data
 * manager's login state, not in this class.
 */
#include "Login/QNLoginTest.h"

#include "Bridges/Device.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Login/LoginCodes.h"
#include "Net/QNHeatBeating.h"
#include "PBAccountCenter.pb.h"
#include "PBLevel.pb.h"
#include "UI/ScreenPoint.h"
#include "core/Log.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kFontSize = 32;
constexpr float kStateBelowTop = 100;
constexpr float kCounterBelowTop = 160;
constexpr float kPauseBetweenLogins = 1;

}  // namespace

bool QNLoginTest::init() {
    m_state = addLine("STATE", kStateBelowTop);
    m_counter = addLine("0", kCounterBelowTop);
    // The labels have to exist by the time this runs, because the first thing that autoLogin does
    // is write to the state line.
    runAfter(0, [this] { autoLogin(); });
    return QNSceneLayer::init();
}

Label* QNLoginTest::addLine(const std::string& line, float belowTop) {
    Label* label = addChild(create<TextLabel>(line, kFontSize));
    label->setPosition(VQXGetScreenPoint(0, -belowTop, kAlignTop));
    return label;
}

void QNLoginTest::showLoading() {
    m_state->setText("Loading.");
    m_state->setColor(kRed);
}

void QNLoginTest::showSuccess() {
    m_state->setText("Sucess.");
    m_state->setColor(kGreen);
}

void QNLoginTest::autoLogin() {
    showLoading();
    requests::autoLogin([this](const QNAccResult* result) { acLoginResponse(result); }, {.owner = this});
}

void QNLoginTest::acLoginResponse(const QNAccResult* result) {
    if (!result || result->code != QNAccResult::kSuccess) return log::warn("error {}", result ? result->msg : "");
    showSuccess();
    runAfter(0, [this] { reqServerList(); });
}

void QNLoginTest::reqServerList() {
    showLoading();
    // The reply itself is not looked at. What decides is whether the login state can name a
    // recommended server afterwards.
    sendRequest<QNServerList>(kServerList, [this](const auto*) { serverListResponse(); }, {.owner = this});
}

void QNLoginTest::serverListResponse() {
    QNLoginState& login = dataManager().login();
    const QNServerInfo* server = login.getRServer();
    if (!server) return log::warn("error serverlist error.");
    showSuccess();
    login.setCurrServerInfo(*server);
    runAfter(0, [this] { requestLoginGame(); });
}

void QNLoginTest::requestLoginGame() {
    showLoading();
    MsgLoginGameRequest message;
    message.set_loginkey(dataManager().login().getLoginKey());
    message.set_version(Device::getVerion());
    message.set_channel(Device::getChannel());
    message.set_model(Device::getDeviceModel());
    const auto onReply = [this](const MsgLoginGameResponse* reply) { logingameResponse(reply); };
    sendRequest(kLoginGame, message, onReply, {.owner = this});
}

void QNLoginTest::logingameResponse(const MsgLoginGameResponse* reply) {
    if (!reply) return;
    if (reply->code() == kGameLoginRefused) log::warn("error logingameResponse {}", reply->msg());
    // Only an account that already has a role goes on. Any other code ends the loop, with the
    // state line still showing that it is loading.
    if (reply->code() != kGameLoginHasRole) return;
    const auto onLoggedIn = [this](const QNAck* accepted) {
        if (accepted) requestLevelList();
    };
    requests::loginPlayer(reply->playername(), onLoggedIn, {.owner = this});
}

void QNLoginTest::requestLevelList() {
    const auto onReply = [this](const QNAck* levels) {
        if (levels) loginPlayerResponse();
    };
    sendRequest<QNAck>(kLevelList, MsgLevelListRequest(), onReply, {.owner = this});
}

void QNLoginTest::loginPlayerResponse() {
    showSuccess();
    // The returned instance is not used: asking for it is what brings it into being, and later
    // rounds find the same one.
    QNHeatBeating::sharedInstance();
    // Only a round that got as far as the level list is counted, so the first full one shows 1.
    m_counter->setText(std::to_string(++m_logins));
    runAfter(kPauseBetweenLogins, [this] { autoLogin(); });
}

}  // namespace qan
