#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ref.h"

namespace qan {

class Node;
struct Timeline;

/// The animations of one layout, of which one runs at a time, while the layout's root is on stage. The root owns this
/// as its user object; cleaning the root up stops the animation.
///
///     Timelines* chest = Timelines::of(layout);
///     chest->setCompletionCallback([layout] { layout->removeFromParent(); });
///     chest->run("open");
class Timelines : public Ref {
public:
    explicit Timelines(Node& root);

    /// Null for null, and for a node that is no layout's root.
    static Timelines* of(const Node* root);

    /// Starts a timeline from its beginning, in place of the one that runs. An unknown name is logged, and gives false.
    bool run(std::string_view name);
    void stop();
    /// Empty when none runs.
    std::string_view runningName() const;

    /// Called each time that a timeline reaches its end. It may remove the node, run a timeline or replace itself.
    void setCompletionCallback(std::function<void()> callback) { m_onCompleted = std::move(callback); }

    /// In the order of the file.
    std::vector<std::string> names() const;
    /// 0 for an unknown name.
    float duration(std::string_view name) const;
    /// When a timeline first calls a selector.
    std::optional<float> callTime(std::string_view name, std::string_view selector) const;

    /// Replaces the one of the same name.
    void add(std::shared_ptr<const Timeline> timeline);

private:
    std::shared_ptr<const Timeline> find(std::string_view name) const;
    void begin(std::shared_ptr<const Timeline> timeline, float time);
    void advance(float elapsed);
    void complete(const Timeline& timeline, float surplus);

    WeakPtr<Node> m_root;
    std::vector<std::shared_ptr<const Timeline>> m_timelines;
    std::function<void()> m_onCompleted;

    std::shared_ptr<const Timeline> m_running;
    float m_time = 0;
    size_t m_nextCue = 0;
    int m_changes = 0;  // tells a step that one of its callbacks has started or stopped a timeline
};

/// Runs a timeline of the layout whose root is given; false when there is no such layout or timeline.
bool runTimeline(const Node* root, std::string_view name);

}  // namespace qan
