#pragma once

#include "Commands.h"
#include "Net/Request.h"
#include "layout/LayoutBinder.h"
#include "scene/Layer.h"

namespace qan {

/// What covers the screen while a request waits.
enum class Overlay {
    Animated,  ///< blocks touches at once, and shows itself after half a second
    Plain,     ///< only blocks touches
    None,
};

struct ScreenRequestOptions {
    Overlay overlay = Overlay::Animated;
    /// Called in place of the callback when there will be no reply: the server has answered with a notice, which the
    /// player has been shown, or the request could not be sent. Undo here whatever was done in expectation.
    std::function<void()> onDropped{};
};

/// The base of every screen and panel. It can be filled from a layout, ask the server, and close itself as a pop-up.
class QNLayer : public Layer, public LayoutOwner {
public:
    /// Shows the overlay, sends, keeps this layer alive, and hides the overlay before it calls back. A null reply
    /// means that the request failed. The reply lasts only for the call; `Result` works as in `sendRequest`.
    ///
    ///     request(kSignin, [this](const MsgSigninResponse* reply) { ... });
    template <class Result = void, class In, class Out, Refusal refusal>
    void request(const Exchange<In, Out, refusal>& command, ReplyCallback<Answer<Result, Out>> callback,
                 ScreenRequestOptions options = {}) {
        checkAnswer<Result, Out>();
        send(command, nullptr, makeSegmentEvent(std::move(callback)), std::move(options));
    }

    template <class Result = void, class In, class Out, Refusal refusal>
    void request(const Exchange<In, Out, refusal>& command, const std::type_identity_t<In>& message,
                 ReplyCallback<Answer<Result, Out>> callback, ScreenRequestOptions options = {}) {
        checkAnswer<Result, Out>();
        send(command, &message, makeSegmentEvent(std::move(callback)), std::move(options));
    }

    /// Closes the pop-up that this layer is or is in, whatever lies above it.
    void closePopup();

private:
    void send(const Command& command, const google::protobuf::MessageLite* message, QNSegmentEvent event,
              ScreenRequestOptions options);
};

}  // namespace qan
