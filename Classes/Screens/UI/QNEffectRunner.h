#pragma once

#include <functional>
#include <string>

#include "actions/Action.h"
#include "core/Ref.h"
#include "core/Subscription.h"

namespace qan {

class Node;
class QNLayer;
class QNSceneLayer;

/// What an effect plays: the timeline of a layout shown in the middle of the running screen, which takes no touches
/// meanwhile; or an action that a node runs.
struct QNEffectPlay {
    std::string layout{};
    /// The timeline to run; none for the one that the layout plays by itself.
    std::string timeline{};
    /// Fills the layout before its timeline starts, as with the figures that it shows.
    std::function<void(Node& shown)> prepare{};
    RefPtr<Node> node{};
    ActionPtr action{};
    /// Whether the layout waits its turn in the running screen's queue of pop layers, and the effect lasts until the
    /// queue has run out, as when a level-up follows it.
    bool queued = false;
    /// Whether all touches wait for the end.
    bool locksInput = false;
};

/// One effect on a screen, which always reaches its finishing step, once: when it ends; at once when there is nothing
/// to play, as when its layout is missing; when `stop` is called, say because the reply that it stood for has failed;
/// and when its owner leaves the stage midway, in which case the step runs once the owner is back on stage (and not
/// at all if it never comes back). So a step always finds its owner on stage. Start it with `QNLayer::playEffect`.
///
///     m_summoning = playEffect({.layout = "ccbi/summon.ccbi"}, [this] { showNewPets(); });
///     ... if (!reply) m_summoning->stop();
class QNEffectRun : public Ref {
public:
    QNEffectRun(QNLayer& owner, QNEffectPlay play, std::function<void()> finish);

    /// Ends the effect at once; its finishing step runs, unless it has already.
    void stop();
    bool isPlaying() const { return m_finish != nullptr; }

private:
    friend class QNLayer;

    /// False when there is nothing to play.
    bool start();
    bool startLayout();
    bool startAction();
    void end();

    WeakPtr<QNLayer> m_owner;
    QNEffectPlay m_play;
    std::function<void()> m_finish;
    RefPtr<Node> m_shown;
    WeakPtr<QNSceneLayer> m_screen;
    Subscription m_inputLock;
};

}  // namespace qan
