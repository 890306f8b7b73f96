#include "UI/QNLayer.h"

#include <algorithm>

#include "Localize/Text.h"
#include "Net/PendingRequests.h"
#include "UI/Dialogs.h"
#include "UI/Pausing.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Toasts.h"
#include "core/NotificationCenter.h"

namespace qan {
namespace {

constexpr char kPushWaitTimer[] = "awaited push";
constexpr char kStepsDueTimer[] = "finishing steps due";

void hideOverlay() {
    sceneManager().hideNetworkLoading();
}

}  // namespace

void showRefusal(const std::string& reason, const char* unsaid) {
    if (!reason.empty()) {
        showWarningDialog(reason);
    } else if (unsaid) {
        showWarningDialog(text(unsaid));
    }
}

QNLayer::~QNLayer() = default;

void QNLayer::send(const Command& command, const google::protobuf::MessageLite* message, QNSegmentEvent event,
                   ScreenRequestOptions options) {
    const bool covers = options.overlay != Overlay::None;
    const bool keeps = covers && options.keepOverlay;
    event.owner = this;
    event.onReply = [this, covers, keeps, onReply = std::move(event.onReply)](Ref* result) {
        --m_waiting;
        if (covers && !keeps) hideOverlay();
        const size_t effects = m_effects.size();
        onReply(result);
        if (!keeps) return;
        // The overlay outlasts the reply only for as long as an effect that the callback started.
        if (m_effects.size() > effects && isOnStage()) {
            m_keptOverlay = Subscription(hideOverlay);
        } else {
            hideOverlay();
        }
    };
    event.onDropped = [this, covers, onDropped = options.onDropped] {
        --m_waiting;
        if (covers) hideOverlay();
        if (onDropped) onDropped();
    };

    ++m_waiting;
    if (!sendRequest(command, message, std::move(event))) {
        --m_waiting;
        if (options.onDropped) options.onDropped();
    } else if (covers) {
        sceneManager().showNetworkLoading(options.overlay == Overlay::Animated);
    }
}

void QNLayer::awaitPush(std::string_view awaited, std::function<void()> onArrived) {
    endPushWait();
    sceneManager().showNetworkLoading();
    const QNSceneLayer* screen = runningScreen();
    m_pushWait = PushWait{
        .arrival = NotificationCenter::sharedInstance().observe(awaited,
                                                                [this] {
                                                                    const auto arrived = m_pushWait->onArrived;
                                                                    endPushWait();
                                                                    if (arrived) arrived();
                                                                }),
        .onArrived = std::move(onArrived),
        .overlay = screen ? screen->getTopPopLayer() : nullptr,
    };
    scheduleOnce(kPushWaitTimer, kRequestTimeout, [this] {
        if (endPushWait()) showPopInfo(text("Common.NoAnswer"));
    });
}

bool QNLayer::endPushWait() {
    if (!m_pushWait) return false;
    const bool covered = m_pushWait->overlay && m_pushWait->overlay->parent();
    if (covered) hideOverlay();
    unschedule(kPushWaitTimer);
    m_pushWait.reset();
    return covered;
}

QNEffectRun* QNLayer::playEffect(QNEffectPlay play, std::function<void()> finish) {
    // It lives to the end of the frame, so that the caller may keep it even when it has ended at once.
    auto* effect = create<QNEffectRun>(*this, std::move(play), std::move(finish));
    m_effects.emplace_back(effect);
    if (!isOnStage() || !effect->start()) effect->end();
    return effect;
}

void QNLayer::forgetEffect(QNEffectRun& effect) {
    std::erase(m_effects, &effect);
    if (m_effects.empty()) releaseOverlay();
}

void QNLayer::finishOnStage(std::function<void()> step) {
    if (isOnStage()) return step();
    m_stepsDue.push_back(std::move(step));
}

void QNLayer::runStepsDue() {
    // A step may take this off stage again; the rest then wait for the next time.
    while (!m_stepsDue.empty() && isOnStage()) {
        const std::function<void()> step = std::move(m_stepsDue.front());
        m_stepsDue.erase(m_stepsDue.begin());
        step();
    }
}

// Off stage there is nothing to hold: the input belongs to the screen that is on.
void QNLayer::holdInput() {
    if (!m_inputLock && isOnStage()) m_inputLock = lockInput();
}

void QNLayer::closePopup() {
    qan::closePopup(*this);
}

// The steps of the effects that ended while this was away run in the next frame, once the screen that has come back has
// set itself up again.
void QNLayer::onEnter() {
    Layer::onEnter();
    if (!m_stepsDue.empty()) scheduleOnce(kStepsDueTimer, 0, [this] { runStepsDue(); });
}

// Whatever this holds, it lets go of on the way out. The effects' finishing steps wait until it is back.
void QNLayer::onExit() {
    Layer::onExit();
    for (const RefPtr<QNEffectRun>& effect : std::vector(m_effects)) effect->stop();
    endPushWait();
    releaseOverlay();
    releaseInput();
}

}  // namespace qan
