#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBChat.pb.h"
#include "PBCommon.pb.h"
#include "PBNotify.pb.h"
#include "PBTrade.pb.h"

/// The pushes by which the server speaks to the player.
namespace qan {

/// Shows the notice with which the server refuses a request, or logs in again when it says so.
class QNNotifyService : public QNPushService<protocol::MsgNotify> {
    void apply(const protocol::MsgNotify& notice) override;
};

/// Shows a dialog. A confirmation holds back the request that it answers: OK sends it again in the form that the
/// server gave, and Cancel fails it.
class QNDialogService : public QNPushService<protocol::MsgDialogPush> {
public:
    RefPtr<Ref> handleSegment(QNSegment& segment) override;

private:
    void apply(const protocol::MsgDialogPush& push) override;
};

/// Fails the request that cost too much, and offers the charge screen.
class QNNotEnoughDiamondService : public QNService {
public:
    RefPtr<Ref> handleSegment(QNSegment& segment) override;
};

/// Tells how a payment ended.
class QNChargeResultService : public QNPushService<protocol::MsgChargeResultNotify> {
    void apply(const protocol::MsgChargeResultNotify& result) override;
};

/// Takes a line to the chat, the mail or the scrolling notices.
class QNChatMessageService : public QNPushService<protocol::MsgChatPush> {
    void apply(const protocol::MsgChatPush& line) override;
};

}  // namespace qan
