#pragma once

#include <optional>
#include <vector>

#include "actions/Action.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"

namespace qan {

/// Steps the nodes' actions each frame. Use it through `Node::runAction` and its neighbours.
///
/// It holds a node for as long as one of its actions is under way. A node whose actions are all paused is left to its
/// owners, so that one which never comes back on stage is not kept for ever.
class ActionRunner : public Singleton<ActionRunner> {
public:
    ActionRunner();
    ~ActionRunner();

    void run(Node& node, ActionPtr action, int tag);
    /// Stops the actions with the tag, or all of them.
    static void stop(Node& node, std::optional<int> tag);
    static void setPaused(Node& node, bool paused);

private:
    void enlist(Node& node);
    void tick(float elapsed);
    static void step(Node& node, Action& action, float elapsed);

    std::vector<RefPtr<Node>> m_nodes;
    Timer m_timer;
};

}  // namespace qan
