#include "QNCommonHandler.h"

#include "Bridges/Device.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "Net/NetSettings.h"
#include "Net/XSocketThread.h"
#include "PBAccountCenter.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Toasts.h"
#include "Widgets/VQXButton.h"
#include "Widgets/VQXDialog.h"
#include "Widgets/VQXEventLayer.h"
#include "core/Log.h"
#include "io/HttpClient.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr char kCommonReqTimeOutWarning[] = "Common.RequestTimeOutWarning";
constexpr char kCommonNoNetWarning[] = "Common.NoNetWorkWarning";
constexpr int kNoNetwork = 0;
constexpr int kLoginAccepted = 0;

VQXDialog* showLinkDialog(const char* textKey, std::function<void()> onOk) {
    sceneManager().hideNetworkLoading();
    return showDialog(text(textKey), kNotifyError, std::move(onOk));
}

bool isOnRunningScreen(const Node* node) {
    while (node && node != runningScreen()) node = node->parent();
    return node != nullptr;
}

}  // namespace

void QNCommonHandler::triggerTouchEvent(Node& clicked) {
    if (clicked.tag() >= kFirstGuideTag) guideManager().refUITriggered(clicked.tag());
}

void QNCommonHandler::onButtonClick(Node& clicked) {
    QNSoundManager::sharedInstance().playEffect(sm_btn_click);
    triggerTouchEvent(clicked);
}

QNCommonHandler::QNCommonHandler() {
    Button::setClickHook(onButtonClick);
    VQXButton::setClickHook(onButtonClick);
    VQXEventLayer::setClickHook(triggerTouchEvent);

    auto& center = NotificationCenter::sharedInstance();
    m_observers.push_back(center.observe(kRequestTimeoutNotify, [this] { onRequestTimeOut(); }));
    m_observers.push_back(center.observe(kSocketConnectSucNotify, [this] { onSocketSucConnect(); }));
    m_observers.push_back(center.observe(kSocketConnectFailNotify, [this] { onSocketFailConnect(); }));
    m_observers.push_back(center.observe(kRevSegmentInTimeOutNotify, [this] { onRevSegmentInTimeOut(); }));
    m_observers.push_back(center.observe(kReloginPushEvent, [this] { reloginGame(); }));
}

void QNCommonHandler::onRequestTimeOut() {
    closeRetryDialog();
    if (Device::getNetConnectType() == kNoNetwork) {
        m_retryDialog = showLinkDialog(kCommonNoNetWarning, [this] { onNoNetRetry(); });
    } else {
        m_retryDialog = showLinkDialog(kCommonReqTimeOutWarning, [this] { onTimeOutRetry(); });
    }
    m_recoveryWatch = Scheduler::sharedInstance().every(0, [this](float) { watchRecovery(); });
}

// A link that has timed out refuses every send, and screens wait for their requests. So the dialog outlasts a change
// of screens, and comes back when a retry ends, by a failed connect or a notice, before it has sent them again.
void QNCommonHandler::watchRecovery() {
    XSocketThread* link = XSocketThread::existingInstance();
    if (link && link->isTimedOut()) {
        if (!isOnRunningScreen(m_retryDialog)) onRequestTimeOut();
    } else if (link && link->hasTimedOutRequests()) {
        if (!link->isBusy()) link->timeOutAgain();
    } else {
        closeRetryDialog();
        m_recoveryWatch.cancel();
    }
}

void QNCommonHandler::closeRetryDialog() {
    if (m_retryDialog) closePopup(*m_retryDialog);
    m_retryDialog = nullptr;
}

// Offline the link stays timed out, and the question comes again until there is a network to retry on.
void QNCommonHandler::onNoNetRetry() {
    onRequestTimeOut();
}

void QNCommonHandler::onTimeOutRetry() {
    closeRetryDialog();
    XSocketThread::getInst().resumeRequest();
    if (!m_loginedGame) return rerequest();

    const bool linkMayStillWork = m_reloginAttempts == 0 && Device::getIPAddress() == m_addressAtConnect;
    if (!linkMayStillWork || dataManager().login().getLoginKey().empty()) return reconnect();
    reloginGame();
    ++m_reloginAttempts;
}

void QNCommonHandler::onRevSegmentInTimeOut() {
    closeRetryDialog();
    // A re-login sends them itself, once the role is back. Until then the server would refuse them.
    if (!m_relogin.expired() || XSocketThread::getInst().reRequestPendings()) coverUntilAnswered();
}

void QNCommonHandler::onSocketSucConnect() {
    m_addressAtConnect = Device::getIPAddress();
}

void QNCommonHandler::onSocketFailConnect() {
    sceneManager().hideNetworkLoading();
    showPopInfo(text(kCommonReqTimeOutWarning));
}

// Before any game login there is no role to bring back: a new link and the same requests suffice.
void QNCommonHandler::rerequest() {
    XSocketThread::getInst().stop();
    onReconnectResponse();
}

void QNCommonHandler::reconnect() {
    HttpClient::sharedInstance().get(NetSettings::sharedInstance().reachabilityUrl, nullptr);
    XSocketThread::getInst().stop();
    reloginGame();
}

// A login that gets no reply needs no word from here: a notice, a failed connect and a time-out each tell the player.
void QNCommonHandler::reloginGame() {
    const auto relogin = std::make_shared<Relogin>();
    if (!requests::loginGame([this, relogin](const auto* reply) { onLoginGameResponse(reply, relogin); })) return;
    m_relogin = relogin;
    sceneManager().showNetworkLoading();
}

void QNCommonHandler::onLoginGameResponse(const protocol::MsgLoginGameResponse* reply,
                                          std::shared_ptr<Relogin> relogin) {
    m_reloginAttempts = 0;
    if (!playerData().hasSnapshot()) return onReconnectResponse();
    if (!reply || reply->code() != kLoginAccepted) return onReloginRefused();
    requests::loginPlayer(reply->playername(),
                          [this, relogin](const QNAck* accepted) { onLoginPlayerResponse(accepted != nullptr); });
}

void QNCommonHandler::onLoginPlayerResponse(bool accepted) {
    if (!accepted) return onReloginRefused();
    onReconnectResponse();
    // The new snapshot stands in for the pushes that were lost with the link.
    NotificationCenter::sharedInstance().post(kDataChangePushEvent);
    NotificationCenter::sharedInstance().post(kMissionStateChangeEvent);
}

// Without a login the server answers nothing, so the only way on is the title screen.
void QNCommonHandler::onReloginRefused() {
    log::warn("socket reconnect error no player at all!!!");
    closeRetryDialog();
    m_recoveryWatch.cancel();
    showLinkDialog("Common.ReloginFailed", QNDataManager::logout);
}

void QNCommonHandler::onReconnectResponse() {
    if (XSocketThread::getInst().reRequestPendings()) {
        coverUntilAnswered();
    } else {
        sceneManager().hideNetworkLoading();
    }
}

// Most callbacks lift the overlay themselves, but that of a request which had none does not know of this one.
void QNCommonHandler::coverUntilAnswered() {
    if (!runningScreen()) return;
    sceneManager().showNetworkLoading();
    const WeakPtr<Node> overlay = runningScreen()->getTopPopLayer();
    m_overlayWatch = Scheduler::sharedInstance().every(0, [this, overlay](float) {
        const XSocketThread* link = XSocketThread::existingInstance();
        if (link && link->isBusy()) return;
        if (overlay && overlay->parent()) sceneManager().hideNetworkLoading();
        m_overlayWatch.cancel();
    });
}

}  // namespace qan
