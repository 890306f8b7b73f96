#pragma once

#include <functional>

#include "Net/Commands.h"
#include "Net/QNSegmentEvent.h"
#include "Net/QNServiceData.h"

namespace google::protobuf {
class MessageLite;
}

/// Asking the server:
///
///     sendRequest<MsgSigninResponse>(kSignin, [this](const MsgSigninResponse* reply) { ... }, {.owner = this});
///
/// Each function gives false when the link is in its time-out state: nothing was sent and nothing will be called.
namespace qan {

/// Null means that the request failed. The reply lives only during the call: copy what is needed later.
/// `Reply` is a message, any other value that the service wraps in a QNServiceData, or a class derived from Ref.
template <class Reply>
using ReplyCallback = std::function<void(const Reply*)>;

struct RequestOptions {
    /// Kept alive until the callback has been called or dropped.
    RefPtr<Ref> owner{};
    /// Called in place of the callback when the server answers with a notice, or the link gives up. Not at logout.
    std::function<void()> onDropped{};
};

/// The untyped form that the others come down to. `message` may be null.
bool sendRequest(const Command& command, const google::protobuf::MessageLite* message, QNSegmentEvent event);

template <class Reply>
QNSegmentEvent makeSegmentEvent(ReplyCallback<Reply> callback, RequestOptions options = {}) {
    auto onReply = [callback = std::move(callback)](Ref* result) {
        if (callback) callback(resultAs<Reply>(result));
    };
    return {std::move(onReply), std::move(options.owner), std::move(options.onDropped)};
}

template <class Reply>
bool sendRequest(const Command& command, const google::protobuf::MessageLite& message, ReplyCallback<Reply> callback,
                 RequestOptions options = {}) {
    return sendRequest(command, &message, makeSegmentEvent(std::move(callback), std::move(options)));
}

template <class Reply>
bool sendRequest(const Command& command, ReplyCallback<Reply> callback, RequestOptions options = {}) {
    return sendRequest(command, nullptr, makeSegmentEvent(std::move(callback), std::move(options)));
}

/// Sends a frame that awaits no reply, or whose answer comes as a broadcast. It cannot time out.
bool sendNoResponse(const Command& command);
bool sendNoResponse(const Command& command, const google::protobuf::MessageLite& message);

}  // namespace qan
