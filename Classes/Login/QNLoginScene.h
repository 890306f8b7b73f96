#pragma once

#include <string>

#include "Data/QNResults.h"
#include "Data/QNServerInfo.h"
#include "Login/QNCreateRoleCCB.h"
#include "Login/QNServersCCB.h"
#include "Login/QNWelcomeCCB.h"
#include "PBForward.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// Takes the player from the title into the game: the publisher's login, the account, a server, a role (made first if
/// there is none) and the level list. A step that fails says so, and returns to the title or the role panel.
class QNLoginScene : public QNSceneLayer,
                     private QNServersCCBListener,
                     private QNCreateRoleCCBListener,
                     private QNWelcomeCCBListener {
public:
    bool init() override;
    void onEnter() override;

    /// The scene only offers another server, and returns to the town when none is picked. Follow this with
    /// `requestServerList` and `hideAll`.
    void setChangeServerOnly(bool only) { m_changeServerOnly = only; }
    bool getChangeServerOnly() const { return m_changeServerOnly; }
    /// The scene follows a logout, so the player has seen the notice.
    void setRelogin(bool relogin) { m_relogin = relogin; }
    bool getRelogin() const { return m_relogin; }
    bool getNeedCreatePlayer() const { return m_needCreatePlayer; }

    void showWelcome();
    /// Leaves only the backdrop and the logo.
    void hideAll();
    /// Goes on from an account that is logged in.
    void requestServerList();

private:
    void showServerList();
    void showCreateRole(const std::string& name = {});

    void watchSdkLogin();
    void androidLoginUpdate();
    void requestAccountLogin();
    void accountLoginCallback(const QNAccResult* result);
    void serverlistCallback(const QNServerList* servers);
    void requestLoginGame();
    void loginGameCallback(const protocol::MsgLoginGameResponse* reply);
    void createPlayerCallback(const QNUserCreatePlayerInfo* role);
    void loginPlayer(const std::string& name);
    void requestLevelList(const QNAck* loggedIn);
    void loginPlayerCallback(const QNAck* levels);
    /// Replaces the title with the town once the pictures that it needs are decoded.
    void enterTownWhenReady();

    RequestOptions stepOptions();
    void awaitStep(bool sent);
    void abandonRoad();
    void fail(const std::string& message);

    void onServerChangeNotify() override;
    void onServerListCloseNotify() override;
    void onStartClickNotify(protocol::GenderCfg gender) override;
    void onServerClickNotify() override;
    void onBackClickNotify() override;
    void onWAccountClickNotify() override;
    void onWStartClickNotify() override;

    bool m_changeServerOnly = false;
    bool m_needCreatePlayer = false;
    bool m_relogin = false;
    bool m_newPlayer = false;
    RefPtr<QNWelcomeCCB> m_welcome;
    RefPtr<QNServersCCB> m_serverList;  // null while it is closed
};

}  // namespace qan
