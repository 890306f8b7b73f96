#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PBForward.h"
#include "core/Ref.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "core/Subscription.h"

namespace qan {

class Node;

/// Supervises the link: tells the player when requests time out, and on a retry logs in again and sends them anew.
/// It is also the hook of every click, which it makes heard and reports to the tutorial. Made by the launch.
class QNCommonHandler : public Singleton<QNCommonHandler> {
public:
    QNCommonHandler();

    /// Set once a game login has been answered. From then on a retry logs in again before it sends anything else.
    bool getLoginedGame() const { return m_loginedGame; }
    void setLoginedGame(bool logined) { m_loginedGame = logined; }

    /// Logs into the game server and the role again, and then sends the requests that timed out.
    void reloginGame();

    /// The hook of buttons: the click sound, then what a tap area's hook does.
    static void onButtonClick(Node& clicked);
    /// The hook of tap areas: a node tagged for the tutorial tells it that it was tapped.
    static void triggerTouchEvent(Node& clicked);

private:
    /// Lives in the callbacks of a re-login, and so for as long as one of its steps awaits a reply.
    struct Relogin {};

    void onRequestTimeOut();
    void watchRecovery();
    void closeRetryDialog();
    void onNoNetRetry();
    void onTimeOutRetry();
    void onRevSegmentInTimeOut();
    void onSocketSucConnect();
    void onSocketFailConnect();

    void rerequest();
    void reconnect();
    void onLoginGameResponse(const protocol::MsgLoginGameResponse* reply, std::shared_ptr<Relogin> relogin);
    void onLoginPlayerResponse(bool accepted);
    void onReloginRefused();
    void onReconnectResponse();
    void coverUntilAnswered();

    bool m_loginedGame = false;
    std::string m_addressAtConnect;
    int m_reloginAttempts = 0;

    WeakPtr<Node> m_retryDialog;
    std::weak_ptr<Relogin> m_relogin;
    Timer m_recoveryWatch;
    Timer m_overlayWatch;
    std::vector<Subscription> m_observers;
};

}  // namespace qan
