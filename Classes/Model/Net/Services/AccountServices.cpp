/*
 * Handles the replies on the way into the game: account login, registration and binding, the
 * server list, and the creation and login of a player. Each service first stores what later steps
 * need, in the login state, the settings or the player data, and then returns a small result
 * object for the one who asked. Analytics is told of the account and the player along the way. The
 * account replies share the helpers at the top, which differ in how much of the account they take
 * over.
 */
#include "Net/Services/AccountServices.h"

#include <optional>

#include "Analytics/QNTDManager.h"
#include "Bridges/TPInterface.h"
#include "Commands.h"
#include "Settings/QNSettingManager.h"

namespace qan {

using namespace protocol;

namespace {

constexpr int kRegisteredAccountType = 1;

// A template because the login, registration and binding replies are separate message types that
// merely have these fields in common.
template <class Reply>
void storeCredentials(const Reply& reply) {
    QNSettingManager& settings = QNSettingManager::sharedInstance();
    settings.setUsername(reply.username());
    settings.setPassword(reply.password());
    settings.setAuthKey(reply.authkey());
}

// For a reply that settles which account is in use. Binding calls only `storeCredentials` and sets
// the analytics name itself, so the analytics account id stays as it was.
template <class Reply>
void adoptAccount(const Reply& reply) {
    storeCredentials(reply);
    QNTDManager& analytics = QNTDManager::sharedInstance();
    analytics.setAccount(std::to_string(reply.id()));
    analytics.setAccName(reply.username());
    analytics.setAccType(kRegisteredAccountType);
}

void registerForPushes(int64_t accountId) {
    QNSettingManager& settings = QNSettingManager::sharedInstance();
    TPInterface::xgPushRegisterDevice("*");
    TPInterface::xgPushRegisterDevice(std::to_string(accountId));
    // The old tag must go before the new one is set and before the last id is overwritten. With 7
    // stored and 9 logging in, "uid:7" is deleted, "uid:9" set and 9 stored. When 9 logs in again,
    // the reverse order would delete the tag just set.
    TPInterface::xgPushDelTag("uid:" + std::to_string(settings.getLastUID()));
    TPInterface::xgPushSetTag("uid:" + std::to_string(accountId));
    settings.setLastUID(static_cast<int32_t>(accountId));
}

/// Reads `count` values, of which the i-th belongs to the i-th server. Surplus values are read and dropped.
template <class T>
bool readColumn(XInputStream& input, int count, T (XInputStream::*read)(), QNServerList& servers,
                T QNServerInfo::*field) {
    // Stops at the first failed read, so a huge count in a damaged body does not keep the loop
    // running.
    for (int index = 0; index < count && !input.failed(); ++index) {
        T value = (input.*read)();
        // A column shorter than the list leaves the remaining servers with the field's default.
        if (index < std::ssize(servers)) servers[index].*field = std::move(value);
    }
    return count >= 0 && !input.failed();
}

/// The list comes column by column, each with a count of its own.
std::optional<QNServerList> readServerList(XInputStream& input) {
    // The number of names fixes the number of servers; later columns do not add any.
    QNServerList servers(input.readByte());
    for (QNServerInfo& server : servers) server.originName = input.readUTF();
    // The order is that of the stream, since each call reads its count and then its values. `&&`
    // stops at the first column that fails, and a name that could not be read is noticed here too.
    const bool isWhole =
        readColumn(input, input.readInt(), &XInputStream::readInt, servers, &QNServerInfo::value) &&
        readColumn(input, input.readInt(), &XInputStream::readInt, servers, &QNServerInfo::moduleId) &&
        readColumn(input, input.readInt(), &XInputStream::readInt, servers, &QNServerInfo::state) &&
        readColumn(input, input.readByte(), &XInputStream::readUTF, servers, &QNServerInfo::maintenanceText) &&
        readColumn(input, input.readInt(), &XInputStream::readByte, servers, &QNServerInfo::maintenanceFlag);
    if (!isWhole) return std::nullopt;
    return servers;
}

}  // namespace

RefPtr<Ref> QNAccountCenterService::handleSegment(QNSegment& segment) {
    if (segment.status() != 0) return QNTranslatingService::handleSegment(segment);

    // With status 0 the body is a raw record, of which only the login key is of use.
    XInputStream& input = segment.input();
    input.fastForward(1);
    std::string key = input.readUTF();
    // Checked before storing, so that a body cut short leaves the earlier login key in place.
    if (!input.failed()) dataManager().login().setLoginKey(std::move(key));
    return nullptr;
}

// Key, id and last servers are stored whatever the code says; only success registers for pushes
// and adopts the account. The code goes into the result, so the caller has to look at it.
RefPtr<Ref> QNAccountCenterService::translate(const MsgLoginResponse& reply) {
    QNLoginState& login = dataManager().login();
    login.setLoginKey(reply.msg());
    login.setLoginID(static_cast<int32_t>(reply.id()));
    login.setLastServerKeys({reply.serveridlist().begin(), reply.serveridlist().end()});
    if (reply.code() == QNAccResult::kSuccess) {
        registerForPushes(reply.id());
        adoptAccount(reply);
    }
    return makeResult(QNAccResult{reply.code(), reply.msg()});
}

RefPtr<Ref> QNRegistService::translate(const MsgRegistResponse& reply) {
    if (reply.code() == QNAccResult::kSuccess) adoptAccount(reply);
    // Sent for failures as well, with the code as the result.
    QNTDManager::sharedInstance().onEvent(kTDEventRegistAccount, "result", std::to_string(reply.code()));
    return makeResult(QNAccResult{reply.code(), reply.msg()});
}

RefPtr<Ref> QNBindService::translate(const MsgBindAccountResponse& reply) {
    // Comes before anything is stored, so a refused binding leaves the saved credentials alone.
    if (const auto refusal = refusalIn(kBindAccount, reply))
        return makeResult(QNAccResult{QNAccResult::kFailure, *refusal});
    storeCredentials(reply);
    QNTDManager::sharedInstance().setAccName(reply.username());
    return makeResult(QNAccResult{QNAccResult::kSuccess, reply.msg()});
}

RefPtr<Ref> QNIPDService::handleSegment(QNSegment& segment) {
    // The directory may send a good list with status 0, as raw bodies do; only status 0 with no server is a failure.
    const std::optional<QNServerList> servers = readServerList(segment.input());
    // An unreadable list returns here, before the stored one is replaced.
    if (!servers || (servers->empty() && segment.status() == 0)) return nullptr;
    dataManager().login().setServers(*servers);
    return makeResult(*servers);
}

RefPtr<Ref> QNRandomRoleNameService::translate(const MsgRandomNameRespose& reply) {
    return makeResult(QNUserCreatePlayerInfo{.name = reply.name()});
}

RefPtr<Ref> QNUserCreatePlayerService::translate(const MsgCreatePlayerResponse& reply) {
    QNTDManager::sharedInstance().onEvent(kTDEventCreatePlayer);
    return makeResult(QNUserCreatePlayerInfo{reply.name(), reply.playerid()});
}

RefPtr<Ref> QNPlayerService::translate(const MsgPlayerLoginResponse& snapshot) {
    // The player data is filled before the result is returned, as the `QNAck` carries none of it.
    playerData().initWithData(snapshot);
    QNTDManager& analytics = QNTDManager::sharedInstance();
    analytics.setLevel(snapshot.level());
    analytics.setGender(snapshot.gender());
    // Without a current server the analytics server is left unset.
    if (const QNServerInfo* server = dataManager().login().getCurrServerInfo()) {
        analytics.setGameServer(server->getOriginName());
    }
    return makeResult(QNAck{});
}

}  // namespace qan
