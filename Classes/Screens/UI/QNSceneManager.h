#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "UI/QNSceneLayer.h"
#include "Widgets/VQXTransitDelegate.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"

namespace qan {

class QNRollMessage;
class Transition;

/// Posted to show the level-up effect, if one is due.
inline constexpr char kLevelUpUINotify[] = "LevelUpUINotify";

/// Keeps the stack of screens in step with the director's scenes, and puts on the running one what belongs to no
/// screen in particular: the loading overlay, the marquee, new functions and the level-up effect.
/// See also UI/Dialogs.h, UI/Toasts.h and UI/Popup.h.
class QNSceneManager final : public Singleton<QNSceneManager>, private VQXTransitDelegate {
public:
    QNSceneManager();

    // The stack. The new screen is the running one at once, and enters the stage at the end of the frame. A screen
    // whose pictures are still being decoded waits for them, with touches off, and so does every change of the stack
    // asked for after it.

    void runWithLayer(QNSceneLayer* screen) { pushLayer(screen); }
    void pushLayer(QNSceneLayer* screen);
    void replaceLayer(QNSceneLayer* screen);
    void replaceLayerWithTransition(QNSceneLayer* screen);
    /// The last screen is never popped.
    void popLayer();
    /// Leaves only the new screen on the stack.
    void replaceAllLayers(QNSceneLayer* screen);
    /// These two make the page the root of a `QNCloseNavigationController`.
    void pushNavigationLayer(QNSceneLayer* page, bool showBorder);
    void replaceNavigationLayer(QNSceneLayer* page, bool showBorder);

    QNSceneLayer* getCurrentRunningLayer() const { return m_layers.empty() ? nullptr : m_layers.back().get(); }
    /// Null when the running screen is no navigation controller.
    QNNavigationController* getCurrentNavigationCtrl() const;

    // The ways between the town and the level screen, which lies over it.

    void gotoSceneWithTransit(QNSceneIndex index);
    QNSceneLayer* gotoLevelScene();
    /// Also points at the instance that the player's first mission asks for.
    void gotoMissionLevelScene();
    /// The town if it is running. Otherwise pops one screen and gives null.
    QNSceneLayer* gotoMainScene();

    /// Pops up the mission list: always, or only when the player's data asks for it. Returns the list, or null.
    Node* popMissionLayer(bool force);
    Node* gotoChargeUI();

    // The loading overlay. A screen has at most one, so one hide ends any number of shows.

    void showNetworkLoading(bool animate = true, float delay = 0.5f, const std::string& tip = {});
    /// Shows at once.
    void showNetworkLoadingWithTip(const std::string& tip) { showNetworkLoading(true, 0, tip); }
    void updateNetworkLoadingTip(const std::string& tip);
    void hideNetworkLoading();

    /// Opens a function, and queues its pop-up for `showOpenFunctions`.
    void addNewFunctionOpen(int functionId);
    bool hasNewFunctions() const { return !m_newFunctions.empty(); }
    /// Shows the queued pop-ups one after another, and then calls back once; at once when there are none.
    void showOpenFunctions(std::function<void()> onAllShown = {});

    /// Queues a line for the marquee.
    void addRollMessage(std::string line);

    /// A second from now, once what has left the stage is gone, lets go of the pictures that nothing shows.
    void forgetPicturesSoon();
    /// True from then until they have gone.
    bool isForgettingPictures() const { return m_forgetPictures.isActive(); }

private:
    Node* createNextNode() override;
    void showNextNodeNotify(VQXTransit& transit, Node* next) override;

    /// Makes the change now, or once the screen's pictures are decoded and the changes that wait before it are made.
    void whenShowable(QNSceneLayer* screen, std::function<void()> change);
    void makeWaitingChanges();
    void push(QNSceneLayer& screen);
    void replace(QNSceneLayer& screen, Transition* transition);
    void pop();
    void onRunningScreenChanged();
    bool isRunning(QNSceneIndex index) const;
    void showLevelScene(QNSceneLayer* screen);
    void showNewFunction();
    void showRollMessage();
    /// Takes up the functions that the server has just opened.
    void openFunctionPush(Ref* push);
    void syncDataChangePush();
    void showLevelUpEffect();

    std::vector<RefPtr<QNSceneLayer>> m_layers;
    /// A change of the stack that waits, and the screen that it shows, if any.
    struct WaitingChange {
        RefPtr<QNSceneLayer> screen;
        std::function<void()> change;
    };
    std::deque<WaitingChange> m_waitingChanges;
    Timer m_waitForPictures;
    Subscription m_touchesOff;
    QNSceneIndex m_nextScene = QNSceneIndex::None;

    std::deque<int> m_newFunctions;
    WeakPtr<Node> m_functionPopup;
    std::function<void()> m_onFunctionsShown;

    std::deque<std::string> m_rollMessages;
    RefPtr<QNRollMessage> m_rollMessage;  // null while the marquee rests

    std::vector<Subscription> m_observers;
    /// Lets go of the pictures that the screen left behind, once its way out is over.
    Timer m_forgetPictures;
};

inline QNSceneManager& sceneManager() {
    return QNSceneManager::sharedInstance();
}

/// Null only before the launch has run the first screen.
inline QNSceneLayer* runningScreen() {
    return sceneManager().getCurrentRunningLayer();
}

}  // namespace qan
