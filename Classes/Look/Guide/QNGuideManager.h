#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "PBForward.h"
#include "core/Ref.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "core/Subscription.h"

namespace qan {

class Node;
class QNRootDialog;
enum class QNSceneIndex;

/// The screens at which a guide can wait.
enum class QNGuideScreen { None = -1, Town, Levels, SuperLevels, Missions = 4 };

/// A button or tap area with this tag, or a higher one, reports its taps to the guide by itself.
inline constexpr int kFirstGuideTag = 501;

/// Plays the tutorial: one guide of the static data at a time, step by step. A step talks, points at a button,
/// switches screens or waits. See also GuideArrow.h and TalkDialog.h.
class QNGuideManager : public Singleton<QNGuideManager> {
public:
    QNGuideManager();
    ~QNGuideManager();

    /// Plays a guide once those asked for before it are over. An id without a row is skipped.
    void showGuide(int guideId);
    /// Starts the guide that is due when the main mission is done, and tells whether it did.
    bool checkAndShowMissionFinishGuide();
    bool isRunning() const { return m_guide != nullptr; }
    /// Called once, when the last of the queued guides is over.
    void setCompletionCallback(std::function<void()> callback) { m_onCompleted = std::move(callback); }

    // What a step may be waiting for. Screens report these whether or not a guide runs.

    /// Something with that tag has been tapped.
    void refUITriggered(int tag);
    /// For `onEnter` of the screens that a step can switch to.
    void screenEntered(QNGuideScreen screen);
    /// Goes on with the next step at once.
    void unlockWait();

private:
    void showNextGuide();
    /// Takes no touches until the next step runs. A delay of 0 means the next frame.
    void delayShowNextGuideAction(float delay = 0);
    void showNextGuideAction();
    void finishGuide();
    void clearStep();
    void removeMask();

    void showGuideTalk(const model::ModelGuideData& step);
    void showGuideTip(const model::ModelGuideData& step);
    void showGuideSwitchUI(const model::ModelGuideData& step);
    void switchTo(QNSceneIndex scene, QNGuideScreen screen);

    std::deque<int> m_queue;
    std::unique_ptr<model::ModelGuide> m_guide;
    int m_nextStep = 0;
    std::function<void()> m_onCompleted;

    QNGuideScreen m_switchToUI = QNGuideScreen::None;
    int m_awaitedTag = -1;
    WeakPtr<Node> m_mask;
    WeakPtr<QNRootDialog> m_talk;
    Timer m_stepTimer;
    Subscription m_inputLock;
};

inline QNGuideManager& guideManager() {
    return QNGuideManager::sharedInstance();
}

}  // namespace qan
