#pragma once

#include <functional>
#include <type_traits>

#include "Commands.h"
#include "Net/QNSegmentEvent.h"
#include "Net/QNServiceData.h"

namespace google::protobuf {
class MessageLite;
}

/// Asking the server. The command names the request's message and the reply's, which the callback is given:
///
///     sendRequest(kSignin, [this](const MsgSigninResponse* reply) { ... }, {.owner = this});
///
/// Where the route's own service makes something else of the reply (QNAccResult, QNAck and the like), name it:
///
///     sendRequest<QNAck>(kLevelList, MsgLevelListRequest(), [](const QNAck* done) { ... });
///
/// Each function gives false when the link is in its time-out state: nothing was sent and nothing will be called.
namespace qan {

/// Null means that the request failed. The reply lives only during the call: copy what is needed later.
/// `Reply` is a message, any other value that the service wraps in a QNServiceData, or a class derived from Ref.
template <class Reply>
using ReplyCallback = std::function<void(const Reply*)>;

/// What the callback of a request answered by `Reply` is given: the reply itself, or the `Result` that its service
/// makes of it. A message other than the reply is no such result.
template <class Result, class Reply>
using Answer = std::conditional_t<std::is_void_v<Result>, Reply, Result>;

template <class Result, class Reply>
constexpr void checkAnswer() {
    static_assert(!std::is_same_v<Reply, NoReply>, "a request without a reply goes by sendNoResponse");
    static_assert(std::is_void_v<Result> || std::is_same_v<Result, Reply> ||
                      !std::is_base_of_v<google::protobuf::MessageLite, Result>,
                  "the reply of this command is another message");
}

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

template <class Result = void, class In, class Out, Refusal refusal>
bool sendRequest(const Exchange<In, Out, refusal>& command, const std::type_identity_t<In>& message,
                 ReplyCallback<Answer<Result, Out>> callback, RequestOptions options = {}) {
    checkAnswer<Result, Out>();
    return sendRequest(command, &message, makeSegmentEvent(std::move(callback), std::move(options)));
}

/// With an empty body, which is also what a message with no field set comes to.
template <class Result = void, class In, class Out, Refusal refusal>
bool sendRequest(const Exchange<In, Out, refusal>& command, ReplyCallback<Answer<Result, Out>> callback,
                 RequestOptions options = {}) {
    checkAnswer<Result, Out>();
    return sendRequest(command, nullptr, makeSegmentEvent(std::move(callback), std::move(options)));
}

/// Sends a frame with an empty body that awaits no reply, or whose answer comes as a broadcast. It cannot time out.
bool sendNoResponse(const Command& command);

namespace detail {
bool sendNoResponse(const Command& command, const google::protobuf::MessageLite& message);
}

template <class In, class Out, Refusal refusal>
bool sendNoResponse(const Exchange<In, Out, refusal>& command, const std::type_identity_t<In>& message) {
    return detail::sendNoResponse(command, message);
}

}  // namespace qan
