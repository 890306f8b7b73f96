#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBAccountCenter.pb.h"
#include "PBPlayer.pb.h"

/// The replies of the entry road, from the account login to the player's snapshot.
namespace qan {

/// Keeps the login id, the login key and, on success, the credentials. Gives a `QNAccResult`.
class QNAccountCenterService : public QNTranslatingService<protocol::MsgLoginResponse> {
public:
    RefPtr<Ref> handleSegment(QNSegment& segment) override;

private:
    RefPtr<Ref> translate(const protocol::MsgLoginResponse& reply) override;
};

/// Keeps the credentials of a new account. Gives a `QNAccResult`.
class QNRegistService : public QNTranslatingService<protocol::MsgRegistResponse> {
    RefPtr<Ref> translate(const protocol::MsgRegistResponse& reply) override;
};

/// Keeps the credentials to which a device's account was bound. Gives a `QNAccResult`.
class QNBindService : public QNTranslatingService<protocol::MsgBindAccountResponse> {
    RefPtr<Ref> translate(const protocol::MsgBindAccountResponse& reply) override;
};

/// Keeps and gives the `QNServerList`. A failed or damaged reply gives null and leaves the held list alone.
class QNIPDService : public QNService {
public:
    RefPtr<Ref> handleSegment(QNSegment& segment) override;
};

using QNUserLoginService = QNSimpleService<protocol::MsgLoginGameResponse>;

/// Gives a `QNUserCreatePlayerInfo` with only a name.
class QNRandomRoleNameService : public QNTranslatingService<protocol::MsgRandomNameRespose> {
    RefPtr<Ref> translate(const protocol::MsgRandomNameRespose& reply) override;
};

/// Gives a `QNUserCreatePlayerInfo`.
class QNUserCreatePlayerService : public QNTranslatingService<protocol::MsgCreatePlayerResponse> {
    RefPtr<Ref> translate(const protocol::MsgCreatePlayerResponse& reply) override;
};

/// Hands the snapshot to the player data. Gives a `QNAck`.
class QNPlayerService : public QNTranslatingService<protocol::MsgPlayerLoginResponse> {
    RefPtr<Ref> translate(const protocol::MsgPlayerLoginResponse& snapshot) override;
};

}  // namespace qan
