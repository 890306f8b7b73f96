/*
 * Runs a screen's entry, its declared frame and the layers over it. Pop-ups form a stack in which
 * the top one takes the touches, and showing or removing one hands the touches up or down. Queued
 * layers are shown as pop-ups one at a time, and removePopLayer brings on the next. Normal layers
 * go into the parent instead and pause nothing.
 */
#include "UI/QNSceneLayer.h"

#include <algorithm>
#include <ranges>

#include "Localize/Text.h"
#include "Sound/QNSoundManager.h"
#include "UI/Pausing.h"
#include "UI/Popup.h"
#include "UI/QNNavigationController.h"
#include "UI/QNNetworkLoading.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "input/TouchDispatcher.h"
#include "render/TextureCache.h"
#include "scene/ColorLayer.h"

namespace qan {
namespace {

constexpr Color kDimmer = kBlack.withAlpha(160);

void popIn(Node& node, float growTime) {
    node.setScale(0.2f);
    // Hidden until the action's first step, so the node is not drawn small before the animation
    // starts. It grows past its size to 1.1, then settles at 1.
    node.setVisible(false);
    node.runAction(act::sequence(act::show(), act::easeIn(act::scaleTo(growTime, 1.1f), 2), act::scaleTo(0.1f, 1)));
}

}  // namespace

QNSceneLayer::~QNSceneLayer() {
    auto* sound = QNSoundManager::existingInstance();
    if (m_playSceneSound && sound) sound->playEffect("sound/sceneClose.mp3");
}

bool QNSceneLayer::init() {
    if (frame().sounds) m_playSceneSound = true;
    if (const auto pictures = frame().pictures; !pictures.empty()) {
        // The references in m_pictures keep the textures held for as long as the screen has them.
        m_pictures = TextureCache::sharedInstance().hold({pictures.begin(), pictures.end()});
    }
    schedule("layerLoop", 0, [this](float) { keepCoveredTouchesPaused(); });
    runAfter(0, [this] {
        // The flag is read when this runs, not when it is scheduled, so a change made in the rest
        // of the screen's setup still counts.
        if (m_playSceneSound) QNSoundManager::sharedInstance().playEffect("sound/sceneOpen.mp3");
    });
    return true;
}

void QNSceneLayer::onEnter() {
    QNLayer::onEnter();
    const QNScreenFrame& declared = frame();
    QNNavigationController* navigation = navigationController();
    // Set at every entry, because the pages of a navigation share its bar and another page may
    // have changed the title.
    if (navigation && *declared.title) navigation->setTitle(text(declared.title));
    // The exchange makes the frame and onFirstEnter happen once, however often the screen is
    // entered again.
    if (!std::exchange(m_hasEntered, true)) {
        buildFrame();
        onFirstEnter();
    }
    if (m_popLayers.empty()) return;
    // The order matters: pop-ups are children of this screen, so pausing it after waking the top
    // one would silence that one too.
    pauseTouchEvent(this);
    resumeTouchEvent(getTopPopLayer());
}

QNSceneLayer::QNSceneLayer() : m_frame(&kPlainFrame) {}

// True at once for a screen that holds no pictures.
bool QNSceneLayer::arePicturesDecoded() const {
    return std::ranges::all_of(m_pictures, [](const RefPtr<Texture>& picture) { return picture->isDecoded(); });
}

void QNSceneLayer::popInRootLayerNotify() {
    sceneManager().popLayer();
}

// A page's title lies in its navigation's bar, which changes with the page; a screen's own lies over it once.
void QNSceneLayer::buildFrame() {
    const QNScreenFrame& declared = frame();
    if (*declared.title && !navigationController()) addTitleRibbon(*this, text(declared.title));
    if (declared.coins == kNoPurses) return;
    m_coinBar = addChild(makeCoinBar(declared.coins));
    if (m_coinBar) m_coinBar->setPosition(VQXGetScreenPoint(declared.coinsFromTopLeft, kAlignTopLeft));
}

// The page's own frame decides how it is shown. Pushing and replacing go to the navigation if this
// screen is in one, otherwise to the scene manager; a pop-up ignores the navigation.
void QNSceneLayer::present(QNSceneLayer* page) {
    if (!page) return;
    QNNavigationController* navigation = navigationController();
    switch (page->frame().shown) {
        case QNShown::Pushed: return navigation ? navigation->pushLayer(page) : sceneManager().pushLayer(page);
        case QNShown::PopUp: return showPopup(page);
        case QNShown::ReplacingPage:
            return navigation ? navigation->replaceTopLayer(page) : sceneManager().replaceLayer(page);
    }
}

void QNSceneLayer::showPopLayer(Node* layer, bool animate) {
    if (!layer) return;
    // Must come before the new layer is added, or pausing the screen would take in the new layer
    // as well. Only the previous top needs pausing, since whatever lies under it was paused when
    // it was shown.
    pauseTouchEvent(m_popLayers.empty() ? this : getTopPopLayer());
    m_popLayers.emplace_back(layer);
    addChild(layer, kTopZorder);
    if (animate) popIn(*layer, 0.3f);
}

// The dimmer is what enters the stack, not the node. removePopLayer with the node therefore finds
// nothing and returns; pass the dimmer, or use the form without an argument while it is on top.
void QNSceneLayer::showBlackPopLayer(Node* node, bool animate) {
    if (!node) return;
    auto* dimmer = create<ColorLayer>(kDimmer);
    dimmer->addChild(node, 0);
    if (animate) popIn(*node, 0.2f);
    showPopLayer(dimmer, false);
}

void QNSceneLayer::removePopLayer() {
    removePopLayer(getTopPopLayer());
}

void QNSceneLayer::removePopLayer(Node* layer) {
    if (!hasPopLayer(layer)) return;
    // The stack and the parent both drop their references below, and the pointer is still compared
    // with the queue afterwards, so the layer has to outlive both.
    autorelease(layer);
    std::erase(m_popLayers, layer);
    removeChild(layer);
    resumeTouchEvent(m_popLayers.empty() ? this : getTopPopLayer());
    // What the pop-up alone showed can go.
    if (QNSceneManager* screens = QNSceneManager::existingInstance()) screens->forgetPicturesSoon();

    // However a queued layer goes, the queue moves on: the timer that was to pop it has gone with it.
    if (m_stackLayers.empty() || m_stackLayers.front() != layer) return;
    // With A, B and C queued, removing A makes B the front and shows it; after C, the finishing
    // callback runs.
    m_stackLayers.pop_front();
    if (!m_stackLayers.empty()) {
        showPopLayer(m_stackLayers.front(), false);
    } else if (const auto callback = std::exchange(m_onStackFinished, nullptr)) {
        // The member was cleared before this call, so the callback runs once and may set up a new
        // queue with its own callback.
        callback();
    }
}

// Searches from the top, so the latest loading layer goes even when a dialog lies over it. If
// there is none, the screen wakes only when no pop-up covers it.
void QNSceneLayer::removeNetworkLoading() {
    const auto fromTop = m_popLayers | std::views::reverse;
    const auto overlay =
        std::ranges::find_if(fromTop, [](Node* layer) { return dynamic_cast<QNNetworkLoading*>(layer); });
    if (overlay != fromTop.end()) {
        removePopLayer(*overlay);
    } else if (m_popLayers.empty()) {
        resumeTouchEvent(this);
    }
}

bool QNSceneLayer::hasPopLayer(const Node* layer) const {
    return std::find(m_popLayers.begin(), m_popLayers.end(), layer) != m_popLayers.end();
}

// A list that is refilled under a dialog makes new buttons, which register as they enter the stage.
void QNSceneLayer::keepCoveredTouchesPaused() {
    const uint64_t registrations = TouchDispatcher::sharedInstance().registrationCount();
    // The count is not stored while there is no pop-up, so registrations made in that time cause a
    // full pass on the first frame under one. After that, a pass runs only when the count has
    // changed.
    if (m_popLayers.empty() || std::exchange(m_seenRegistrations, registrations) == registrations) return;
    suspendTouches();
    for (Node* child : std::vector(children())) {
        // A pop-up is covered unless it is the top one; any other child is covered if it lies
        // below kTopZorder.
        const bool covered = hasPopLayer(child) ? child != getTopPopLayer() : child->zOrder() < kTopZorder;
        if (covered) pauseTouchEvent(child);
    }
}

void QNSceneLayer::showNormalLayer(Node* layer) {
    if (!layer || !parent()) return;
    m_normalLayers.emplace_back(layer);
    parent()->addChild(layer, kTopZorder);
}

void QNSceneLayer::removeNormalLayer() {
    if (m_normalLayers.empty()) return;
    // Keeps the layer alive while it is taken from its parent, as the list has already let go of
    // it.
    const RefPtr<Node> layer = std::move(m_normalLayers.back());
    m_normalLayers.pop_back();
    layer->removeFromParent();
}

void QNSceneLayer::addStackLayers(Node* layer) {
    if (!layer) return;
    m_stackLayers.emplace_back(layer);
    // Only a layer that finds the queue empty is shown now; later ones wait until removePopLayer
    // reaches them.
    if (m_stackLayers.size() == 1) showPopLayer(layer, false);
}

void QNSceneLayer::popStackLayers() {
    if (!m_stackLayers.empty()) removePopLayer(m_stackLayers.front());
}

void QNSceneLayer::dropStackLayer(Node* layer) {
    if (m_stackLayers.empty()) return;
    // The front layer is on show, so it goes the full way, which brings on the next. A waiting one
    // has never been shown and is just struck from the queue.
    if (m_stackLayers.front() == layer) return popStackLayers();
    std::erase(m_stackLayers, layer);
}

QNNavigationController* QNSceneLayer::navigationController() const {
    return m_navigationController;
}

}  // namespace qan
