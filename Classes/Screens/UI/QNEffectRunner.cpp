/*
 * Plays one effect, either a layout's timeline or a node's action, and leads every way out into
 * `end`. `QNLayer::playEffect` calls `start` and, when that gives false, `end` itself, so a failed
 * start still reaches the finishing step. The completion callbacks hold the run weakly, and the
 * layer's list keeps it until `forgetEffect` takes it out.
 */
#include "UI/QNEffectRunner.h"

#include "Resources/Layouts.h"
#include "UI/Pausing.h"
#include "UI/Popup.h"
#include "UI/QNLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"

namespace qan {
namespace {

constexpr int kEffectActionTag = 502;

}  // namespace

// An empty step becomes one that does nothing, because a null `m_finish` means that the run has
// ended: `end` would return before it cleaned up.
QNEffectRun::QNEffectRun(QNLayer& owner, QNEffectPlay play, std::function<void()> finish)
    : m_owner(&owner), m_play(std::move(play)), m_finish(finish ? std::move(finish) : [] {}) {}

void QNEffectRun::stop() {
    end();
}

bool QNEffectRun::start() {
    if (m_play.locksInput) m_inputLock = lockInput();
    return m_play.layout.empty() ? startAction() : startLayout();
}

bool QNEffectRun::startLayout() {
    QNSceneLayer* screen = runningScreen();
    Node* shown = screen ? readCCBNode(m_play.layout) : nullptr;
    Timelines* timelines = Timelines::of(shown);
    if (timelines && m_play.prepare) m_play.prepare(*shown);
    if (!timelines || (!m_play.timeline.empty() && !timelines->run(m_play.timeline))) return false;

    // Set only once the timeline runs, so that after a failed start `end` finds no layout to
    // close.
    m_shown = shown;
    m_screen = screen;
    shown->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter));
    const auto end = [self = WeakPtr(this)] {
        if (self) self->end();
    };
    if (!m_play.queued) {
        timelines->setCompletionCallback(end);
        screen->showPopLayer(shown, false);
        return true;
    }
    // For a queued layout the timeline's end only moves the queue on; `end` waits until the whole
    // stack has finished.
    timelines->setCompletionCallback([screen = WeakPtr(screen)] {
        if (screen) screen->popStackLayers();
    });
    screen->addStackLayers(shown);
    screen->setStackFinishedCallback(end);
    return true;
}

bool QNEffectRun::startAction() {
    if (!m_play.node || !m_play.action || !m_play.node->isOnStage()) return false;
    m_play.node->runAction(act::sequence(m_play.action, act::call([self = WeakPtr(this)] {
                                             if (self) self->end();
                                         })),
                           kEffectActionTag);
    return true;
}

// What the effect showed goes before the finishing step, which may show something else in its place.
void QNEffectRun::end() {
    const auto finish = std::exchange(m_finish, nullptr);
    if (!finish) return;
    // `forgetEffect` drops the layer's reference, which may be the last one, while this function
    // still runs.
    const RefPtr<QNEffectRun> self(this);
    if (m_shown) {
        if (m_screen) m_screen->dropStackLayer(m_shown);
        closePopup(*m_shown);
        m_shown = nullptr;
    }
    if (m_play.node && m_play.node->hasAction(kEffectActionTag)) m_play.node->stopAction(kEffectActionTag);
    m_inputLock.reset();
    if (!m_owner) return;
    m_owner->forgetEffect(*this);
    m_owner->finishOnStage(finish);
}

}  // namespace qan
