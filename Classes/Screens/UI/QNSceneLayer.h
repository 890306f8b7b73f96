#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "UI/QNLayer.h"
#include "UI/QNScreenFrame.h"
#include "render/Texture.h"

namespace qan {

class QNNavigationController;

/// The screens that the scene manager must be able to tell from the others.
enum class QNSceneIndex { None = -1, Town, Level };

/// The base of every screen: a stack of modal pop layers, of which only the top one takes touches; layers shown above
/// the screen that block nothing; and a queue of pop layers that are shown one after another. It builds the frame
/// that the screen declares, by handing it to the constructor:
///
///     const QNScreenFrame QNBagScene::kFrame{.title = "Main.Bag", .coins = kCoinPurse};
///     QNBagScene::QNBagScene() : QNSceneLayer(kFrame) {}
class QNSceneLayer : public QNLayer {
public:
    /// A screen with the plain frame: no title, no coin bar and no sounds.
    QNSceneLayer();
    /// A screen with the frame that it declares, which must outlive it.
    explicit QNSceneLayer(const QNScreenFrame& frame) : m_frame(&frame) {}
    ~QNSceneLayer() override;

    bool init() override;
    void onEnter() override;

    /// What the screen declares of itself.
    virtual const QNScreenFrame& frame() const { return *m_frame; }
    /// Whether the pictures that its frame declares are decoded. It holds them from `init` on, for as long as it lives.
    bool arePicturesDecoded() const;
    /// Null until the screen has first entered the stage, and for a frame without one.
    Node* coinBar() const { return m_coinBar; }
    /// Shows a page that this screen opens, as the page's frame says.
    void present(QNSceneLayer* page);
    virtual QNSceneIndex sceneIndex() const { return QNSceneIndex::None; }
    /// Lets the tutorial move a screen that is wider than the window to the right. Returns how far it has moved.
    virtual float scrollSideways(float /*distance*/) { return 0; }

    // Pop layers. One that is removed lives to the end of the frame, so it may remove itself in its own callback.

    void showPopLayer(Node* layer, bool animate);
    /// The pop layer is a dimming layer around the node.
    void showBlackPopLayer(Node* node, bool animate);
    /// Removes whichever is on top. A pop-up that closes itself uses `closePopup`.
    void removePopLayer();
    /// Does nothing for a node that is no pop layer of this screen.
    void removePopLayer(Node* layer);
    void removeNetworkLoading();
    Node* getTopPopLayer() const { return m_popLayers.empty() ? nullptr : m_popLayers.back().get(); }
    bool hasPopLayer(const Node* layer) const;

    /// Whether the loading overlay is up; kept by the scene manager.
    bool getInLoading() const { return m_inLoading; }
    void setInLoading(bool inLoading) { m_inLoading = inLoading; }

    // Layers that lie above the screen, in its parent, and leave its touches alone.

    void showNormalLayer(Node* layer);
    void removeNormalLayer();
    Node* currentNormalLayer() const { return m_normalLayers.empty() ? nullptr : m_normalLayers.back().get(); }

    /// Queues a pop layer, which shows once those before it have been popped.
    void addStackLayers(Node* layer);
    void popStackLayers();
    /// Takes a layer out of the queue, wherever it stands in it; the one on show is popped.
    void dropStackLayer(Node* layer);
    /// Called once, when the last queued layer has been popped.
    void setStackFinishedCallback(std::function<void()> callback) { m_onStackFinished = std::move(callback); }

    // As a page of a navigation controller.

    QNNavigationController* navigationController() const;
    /// This is the root page, and the player wants to go back: the screen goes, unless it says otherwise.
    virtual void popInRootLayerNotify();
    /// This page is about to be popped.
    virtual void popLayerNotify() {}

protected:
    /// Called once, as the screen first enters the stage, after its frame has been built.
    virtual void onFirstEnter() {}

    /// Whether the screen opens and closes with a sound.
    bool m_playSceneSound = false;

private:
    friend class QNNavigationController;

    void keepCoveredTouchesPaused();
    void buildFrame();

    const QNScreenFrame* m_frame;
    std::vector<RefPtr<Node>> m_popLayers;
    std::vector<RefPtr<Node>> m_normalLayers;
    std::deque<RefPtr<Node>> m_stackLayers;
    std::function<void()> m_onStackFinished;
    WeakPtr<QNNavigationController> m_navigationController;
    uint64_t m_seenRegistrations = 0;
    bool m_inLoading = false;
    bool m_hasEntered = false;
    RefPtr<Node> m_coinBar;
    std::vector<RefPtr<Texture>> m_pictures;
};

}  // namespace qan
