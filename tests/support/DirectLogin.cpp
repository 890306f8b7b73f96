#include "support/DirectLogin.h"

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "PBAccountCenter.pb.h"
#include "QNCommonHandler.h"
#include "support/GameDriver.h"

namespace qan::test {

void logInDirectly(GameDriver& game) {
    const auto check = [](const auto* reply) {
        if (!reply) throw DriverError("the server refused a step of the login");
    };
    requests::autoLogin(check);
    game.waitForReplies();
    sendRequest<QNServerList>(kServerList, check);
    game.waitForReplies();
    dataManager().login().setCurrServerInfo(dataManager().login().getLatestServers().at(0));

    protocol::MsgCreatePlayerRequest role;
    role.set_name("Ann");
    requests::loginGame(check);
    sendRequest<QNUserCreatePlayerInfo>(kCreatePlayer, role, check);
    requests::loginPlayer(role.name(), check);
    sendRequest<QNAck>(kLevelList, check);
    game.waitForReplies();
    QNCommonHandler::sharedInstance().setLoginedGame(true);
}

}  // namespace qan::test
