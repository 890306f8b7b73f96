#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "Net/Request.h"
#include "UI/QNEffectRunner.h"
#include "core/Subscription.h"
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
    /// Keeps the overlay up past the reply, for an effect that follows it. `releaseOverlay` takes it down, and so does
    /// leaving the stage.
    bool keepOverlay = false;
    /// Called in place of the callback when there will be no reply: the server has answered with a notice, which the
    /// player has been shown, or the request could not be sent. Undo here whatever was done in expectation.
    std::function<void()> onDropped{};
    /// Called in place of the callback, with null, when the reply refuses where the command's row says it may.
    std::function<void()> onRefused{};
};

/// Tells the player why the server refused, in its own words. A refusal without words is told by the text of `unsaid`
/// where its row names one, and shows nothing otherwise.
void showRefusal(const std::string& reason, const char* unsaid = nullptr);

/// The base of every screen and panel. It can be filled from a layout, ask the server, play effects, hold the input,
/// and close itself as a pop-up. What it holds ends when it leaves the stage. It keeps count of what it waits for, so
/// that a screen keeps no busy flag of its own: `isFree` says whether a tap may start something new.
class QNLayer : public Layer, public LayoutOwner {
public:
    ~QNLayer() override;

    /// Shows the overlay, sends, keeps this layer alive, and hides the overlay before it calls back. A null reply
    /// means that the request failed, or that the server refused it: where the command's row says that a reply
    /// refuses, the refusal has been shown in the server's words, and `onRefused` is called instead when it is set.
    /// The reply lasts only for the call; `Result` works as in `sendRequest`.
    ///
    ///     request(kSignin, [this](const MsgSigninResponse* reply) { ... });
    template <class Result = void, class In, class Out, Refusal refusal>
    void request(const Exchange<In, Out, refusal>& command, ReplyCallback<Answer<Result, Out>> callback,
                 ScreenRequestOptions options = {}) {
        checkAnswer<Result, Out>();
        QNSegmentEvent event = refusing<Result>(command, std::move(callback), options.onRefused);
        send(command, nullptr, std::move(event), std::move(options));
    }

    template <class Result = void, class In, class Out, Refusal refusal>
    void request(const Exchange<In, Out, refusal>& command, const std::type_identity_t<In>& message,
                 ReplyCallback<Answer<Result, Out>> callback, ScreenRequestOptions options = {}) {
        checkAnswer<Result, Out>();
        QNSegmentEvent event = refusing<Result>(command, std::move(callback), options.onRefused);
        send(command, &message, std::move(event), std::move(options));
    }

    /// For a command that the server answers only with a push: the overlay stays until the push's notification
    /// `awaited` is posted, and `onArrived` is then called. A notice or a question in its place takes the overlay
    /// down by itself; a wait that outlasts a request's time-out ends, and tells the player. Leaving the stage ends it.
    template <class In, Refusal refusal>
    void request(const Exchange<In, NoReply, refusal>& command, const std::type_identity_t<In>& message,
                 std::string_view awaited, std::function<void()> onArrived = {}) {
        if (sendNoResponse(command, message)) awaitPush(awaited, std::move(onArrived));
    }

    /// Takes down the overlay that a request with `keepOverlay` has left up.
    void releaseOverlay() { m_keptOverlay.reset(); }

    /// Plays an effect that always reaches its finishing step; see `QNEffectRun`. It ends when this leaves the stage,
    /// and its finishing step then runs once this is back on stage: a step never runs off stage, so it needs no guard.
    QNEffectRun* playEffect(QNEffectPlay play, std::function<void()> finish = {});

    /// Whether nothing that this layer started is under way: no request waits for its reply or its push, no effect
    /// plays, and no finishing step waits for the stage. Every way out of each frees it: a reply, a refusal, a
    /// notice, a time-out, a lost link, and leaving the stage.
    bool isFree() const { return m_waiting == 0 && !m_pushWait && m_effects.empty() && m_stepsDue.empty(); }

    /// Runs the step now if this is on stage, else once it is back: a screen that covered it, or that it opened,
    /// has gone. While it waits, this is not free.
    void finishOnStage(std::function<void()> step);

    /// Switches all touches off until `releaseInput`, or until this leaves the stage.
    void holdInput();
    void releaseInput() { m_inputLock.reset(); }

    /// Closes the pop-up that this layer is or is in, whatever lies above it.
    void closePopup();

    void onEnter() override;
    void onExit() override;

private:
    friend class QNEffectRun;

    struct PushWait {
        Subscription arrival;
        std::function<void()> onArrived;
        WeakPtr<Node> overlay;
    };

    /// The reply's event: a refusal, which the reply carries where the row says or which the route's service has
    /// made of it, is shown and comes as null, or as a call of `onRefused`.
    template <class Result, class In, class Out, Refusal refusal>
    static QNSegmentEvent refusing(const Exchange<In, Out, refusal>& command,
                                   ReplyCallback<Answer<Result, Out>> callback, std::function<void()> onRefused) {
        auto onReply = [command, callback = std::move(callback), onRefused = std::move(onRefused)](Ref* result) {
            std::optional<std::string> refused;
            if (const QNRefused* said = resultAs<QNRefused>(result)) refused = said->reason;
            if constexpr (refusal != Refusal::None && std::is_same_v<Answer<Result, Out>, Out>) {
                if (const Out* reply = resultAs<Out>(result)) refused = refusalIn(command, *reply);
            }
            if (refused) showRefusal(*refused, command.unsaid);
            if (refused && onRefused) return onRefused();
            if (callback) callback(refused ? nullptr : resultAs<Answer<Result, Out>>(result));
        };
        return {std::move(onReply)};
    }

    void send(const Command& command, const google::protobuf::MessageLite* message, QNSegmentEvent event,
              ScreenRequestOptions options);
    void awaitPush(std::string_view awaited, std::function<void()> onArrived);
    /// Takes the overlay of the push's wait down, if it is still up, and gives whether it was.
    bool endPushWait();
    void forgetEffect(QNEffectRun& effect);
    void runStepsDue();

    Subscription m_keptOverlay;
    Subscription m_inputLock;
    std::optional<PushWait> m_pushWait;
    std::vector<RefPtr<QNEffectRun>> m_effects;
    std::vector<std::function<void()>> m_stepsDue;
    /// Requests sent and neither answered nor dropped.
    int m_waiting = 0;
};

}  // namespace qan
