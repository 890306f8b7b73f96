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
    event.onDropped = [covers, onDropped = options.onDropped] {
        if (covers) hideOverlay();
        if (onDropped) onDropped();
    };

    if (!sendRequest(command, message, std::move(event))) {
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

void QNLayer::holdInput() {
    if (!m_inputLock) m_inputLock = lockInput();
}

void QNLayer::closePopup() {
    qan::closePopup(*this);
}

// Whatever this holds, it lets go of on the way out. The effects' finishing steps find it off stage already, so that
// they can tell that the screen has gone.
void QNLayer::onExit() {
    Layer::onExit();
    for (const RefPtr<QNEffectRun>& effect : std::vector(m_effects)) effect->stop();
    endPushWait();
    releaseOverlay();
    releaseInput();
}

}  // namespace qan
