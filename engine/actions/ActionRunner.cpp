/*
 * Steps the actions of nodes from a scheduler timer. An action lives in its node's own list, while
 * the runner lists the nodes that have something to step; tick walks that list, and step advances
 * an action and drops it once finished. Clearing m_running makes a tick already under way pass
 * over an action that a callback has just stopped.
 */
#include "actions/ActionRunner.h"

#include <algorithm>

#include "scene/Node.h"

namespace qan {

ActionRunner::ActionRunner()
    : m_timer(Scheduler::sharedInstance().every(0, [this](float elapsed) { tick(elapsed); })) {}

ActionRunner::~ActionRunner() {
    for (Node* node : std::exchange(m_nodes, {})) {
        node->m_enlistedForActions = false;
        stop(*node, std::nullopt);
    }
}

void ActionRunner::run(Node& node, ActionPtr action, int tag) {
    if (!action) return;
    action->m_tag = tag;
    action->m_elapsed = 0;
    // tick skips an action in the frame that it was started in, so its time begins with the next
    // frame.
    action->m_startFrame = Scheduler::sharedInstance().frame();
    action->m_paused = !node.isOnStage();
    action->m_running = true;
    action->begin(node);
    node.m_actions.push_back(std::move(action));
    if (node.isOnStage()) enlist(node);
}

void ActionRunner::stop(Node& node, std::optional<int> tag) {
    // The copy outlives the erasure, since an action's callback may own things whose destructors come back here.
    const std::vector<ActionPtr> actions = node.m_actions;
    for (Action* action : actions) action->m_running = tag && action->m_tag != *tag;
    std::erase_if(node.m_actions, [](const Action* action) { return !action->m_running; });
}

void ActionRunner::setPaused(Node& node, bool paused) {
    for (Action* action : node.m_actions) action->m_paused = paused;
    if (!paused && !node.m_actions.empty()) sharedInstance().enlist(node);
}

void ActionRunner::enlist(Node& node) {
    if (!std::exchange(node.m_enlistedForActions, true)) m_nodes.emplace_back(&node);
}

void ActionRunner::tick(float elapsed) {
    const uint64_t frame = Scheduler::sharedInstance().frame();
    std::vector<ActionPtr> actions;
    // Goes by index, and over a copy of each node's actions, because a callback may start or stop
    // actions and so change either list.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        Node& node = *m_nodes[i];
        actions = node.m_actions;
        for (Action* action : actions) {
            if (action->m_running && !action->m_paused && action->m_startFrame != frame) step(node, *action, elapsed);
        }
    }

    std::erase_if(m_nodes, [](Node* node) {
        // all_of is true for an empty list too, so a node leaves when its actions are finished as
        // well as when all are paused.
        node->m_enlistedForActions = !std::ranges::all_of(node->m_actions, [](const Action* a) { return a->m_paused; });
        if (!node->m_enlistedForActions) autorelease(node);
        return !node->m_enlistedForActions;
    });
}

void ActionRunner::step(Node& node, Action& action, float elapsed) {
    action.m_elapsed += elapsed;
    const bool finished = action.m_elapsed + kTimeTolerance >= action.m_duration;
    action.seek(node, finished ? action.m_duration : action.m_elapsed);
    if (!finished) return;
    action.m_running = false;
    std::erase(node.m_actions, &action);
}

}  // namespace qan
