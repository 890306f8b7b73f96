#pragma once

#include <string>

#include "Data/QNResults.h"
#include "PBForward.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class Label;

/// A developer's screen that logs an existing role in, over and over, and counts. Nothing in the game opens it.
class QNLoginTest : public QNSceneLayer {
public:
    bool init() override;

private:
    Label* addLine(const std::string& line, float belowTop);
    void showLoading();
    void showSuccess();

    void autoLogin();
    void acLoginResponse(const QNAccResult* result);
    void reqServerList();
    void serverListResponse();
    void requestLoginGame();
    void logingameResponse(const protocol::MsgLoginGameResponse* reply);
    void requestLevelList();
    void loginPlayerResponse();

    RefPtr<Label> m_state;
    RefPtr<Label> m_counter;
    int m_logins = 0;
};

}  // namespace qan
