/*
 * Sends the login requests in the order in which each needs the one before: account, server list,
 * game login, role. Between the stages it runs frames until the replies are in, because the next
 * stage reads what they left.
 */
#include "support/DirectLogin.h"

#include "Bridges/ThirdPartySdk.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Login/LoginCodes.h"
#include "PBAccountCenter.pb.h"
#include "QNCommonHandler.h"
#include "support/GameDriver.h"

namespace qan::test {

void logInDirectly(GameDriver& game) {
    // Generic, so that one check serves every type of reply; a null reply ends the login with a
    // DriverError.
    const auto check = [](const auto* reply) {
        if (!reply) throw DriverError("the server refused a step of the login");
    };
    // The publisher's account, as the title's "Play" logs it in.
    ThirdPartySdk& publisher = ThirdPartySdk::getInstance();
    publisher.login();
    game.waitUntil([&] { return publisher.isLoggedIn(); });
    requests::autoLogin(check);
    game.waitForReplies();
    sendRequest<QNServerList>(kServerList, check);
    game.waitForReplies();
    // Needs the server list's reply; at(0) throws if the list is empty.
    dataManager().login().setCurrServerInfo(dataManager().login().getLatestServers().at(0));

    // The game login names the role that the server has ready, if there is one.
    std::string name;
    requests::loginGame([&](const protocol::MsgLoginGameResponse* reply) {
        check(reply);
        if (reply->code() == kGameLoginHasRole) name = reply->playername();
    });
    game.waitForReplies();
    // Still empty if the reply's code was not kGameLoginHasRole, and then a role is created first.
    if (name.empty()) {
        protocol::MsgCreatePlayerRequest role;
        role.set_name(name = "Ann");
        sendRequest<QNUserCreatePlayerInfo>(kCreatePlayer, role, check);
    }
    dataManager().login().setCurrPlayerName(name);
    requests::loginPlayer(name, check);
    sendRequest<QNAck>(kLevelList, check);
    game.waitForReplies();
    QNCommonHandler::sharedInstance().setLoginedGame(true);
}

}  // namespace qan::test
