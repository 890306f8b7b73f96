#pragma once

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

private:
    void onRequestTimeOut();
    void keepRetryDialogInSight();
    void closeRetryDialog();
    void onTimeOutRetry();
    void onRevSegmentInTimeOut();

    void reconnect();
    void onLoginGameResponse(const protocol::MsgLoginGameResponse* reply);
    void onReconnectResponse();
    void coverUntilAnswered();

    bool m_loginedGame = false;
    std::string m_addressAtConnect;
    int m_reloginAttempts = 0;

    WeakPtr<Node> m_retryDialog;
    Timer m_dialogWatch;
    Timer m_overlayWatch;
    std::vector<Subscription> m_observers;
};

}  // namespace qan
