/*
 * Plays the named timelines of a layout, one at a time, through a step scheduled on the root node.
 * run puts a timeline at its start and schedules advance; each step moves the tracks, fires the
 * cues that are due and, at the end, calls complete, which loops, chains or stops. Cues and the
 * completion callback may call back into this object, so m_changes counts starts and stops for
 * advance to compare.
 */
#include "layout/Timelines.h"

#include <algorithm>

#include "core/Log.h"
#include "layout/Timeline.h"
#include "scene/Node.h"

namespace qan {
namespace {

constexpr std::string_view kTimer = "timeline";

}  // namespace

Timelines::Timelines(Node& root) : m_root(&root) {}

Timelines* Timelines::of(const Node* root) {
    return root ? dynamic_cast<Timelines*>(root->userObject()) : nullptr;
}

bool Timelines::run(std::string_view name) {
    auto timeline = find(name);
    if (!timeline) log::error("the layout has no timeline \"{}\"", name);
    if (!timeline || !m_root) return false;

    // Restoring comes before begin, since two timelines may drive the same property and the new
    // one must win. Its own tracks are left out because begin sets each of them.
    for (const auto& other : m_timelines) {
        if (other != timeline) std::ranges::for_each(other->tracks, &Track::restore);
    }
    begin(std::move(timeline), 0);
    m_root->schedule(kTimer, 0, [self = RefPtr(this)](float elapsed) { self->advance(elapsed); });
    return true;
}

void Timelines::begin(std::shared_ptr<const Timeline> timeline, float time) {
    m_running = std::move(timeline);
    m_time = time;
    m_nextCue = 0;
    ++m_changes;
    // No cue fires here: those up to `time` wait for the next step, as m_nextCue is 0.
    for (const Track& track : m_running->tracks) track.apply(time);
}

void Timelines::stop() {
    m_running = nullptr;
    ++m_changes;
    if (m_root) m_root->unschedule(kTimer);
}

void Timelines::advance(float elapsed) {
    // The copy keeps the timeline alive even if a cue stops it or starts another.
    const auto timeline = m_running;
    const int changes = m_changes;
    const float before = m_time;
    const bool ends = before + elapsed + kTimeTolerance >= timeline->duration;
    m_time = ends ? timeline->duration : before + elapsed;

    // A track that is past its last key leaves the property to the game's code.
    for (const Track& track : timeline->tracks) {
        // Comparing with the time before the step lets a track that ends at 1 still be applied by
        // a step from 0.9 to 1.1, so that it lands on its last key.
        if (track.endTime() > before) track.apply(m_time);
    }
    while (m_nextCue < timeline->cues.size() && timeline->cues[m_nextCue].time <= m_time + kTimeTolerance) {
        timeline->cues[m_nextCue++].fire();
        // The cue may have started or stopped a timeline, or ended the schedule; the rest of this
        // step then no longer applies.
        if (m_changes != changes || runningName().empty()) return;
    }
    if (ends) complete(*timeline, before + elapsed - timeline->duration);
}

// `surplus` is how far the step went past the end: with a duration of 2 and a surplus of 0.1, a
// loop resumes at 0.1. The tolerance can make it slightly negative, and the loop then resumes at
// 0.
void Timelines::complete(const Timeline& timeline, float surplus) {
    // What follows starts first, so that the callback has the last word.
    if (timeline.next == timeline.name) {
        // The time past the end belongs to the next round, or the loop would stutter.
        begin(m_running, surplus > 0 && timeline.duration > 0 ? std::fmod(surplus, timeline.duration) : 0);
    } else if (timeline.next.empty() || !run(timeline.next)) {
        stop();
    }
    // A copy is called, because the callback may replace m_onCompleted while it runs.
    if (const auto callback = m_onCompleted) callback();
}

std::string_view Timelines::runningName() const {
    return m_running && m_root && m_root->isScheduled(kTimer) ? std::string_view(m_running->name) : std::string_view();
}

std::vector<std::string> Timelines::names() const {
    std::vector<std::string> names;
    for (const auto& timeline : m_timelines) names.push_back(timeline->name);
    return names;
}

float Timelines::duration(std::string_view name) const {
    const auto timeline = find(name);
    return timeline ? timeline->duration : 0;
}

std::optional<float> Timelines::callTime(std::string_view name, std::string_view selector) const {
    const auto timeline = find(name);
    if (!timeline) return std::nullopt;
    const auto cue = std::ranges::find(timeline->cues, selector, &Timeline::Cue::selector);
    return cue != timeline->cues.end() ? std::optional(cue->time) : std::nullopt;
}

// A replacement takes over the old one's place in the order. If the old one is running it plays
// on, held by m_running. `timeline` must not be null.
void Timelines::add(std::shared_ptr<const Timeline> timeline) {
    const auto same = std::ranges::find(m_timelines, timeline->name, &Timeline::name);
    (same != m_timelines.end() ? *same : m_timelines.emplace_back()) = std::move(timeline);
}

std::shared_ptr<const Timeline> Timelines::find(std::string_view name) const {
    const auto found = std::ranges::find(m_timelines, name, &Timeline::name);
    return found != m_timelines.end() ? *found : nullptr;
}

bool runTimeline(const Node* root, std::string_view name) {
    Timelines* timelines = Timelines::of(root);
    return timelines && timelines->run(name);
}

}  // namespace qan
