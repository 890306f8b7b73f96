/*
 * Walks a snapshot of the sorted handler list for each event, so that callbacks can change the
 * live list. Both lists share their entries, and unregistering nulls the handler in the entry,
 * which the walk tests before it calls. Fingers keep their start, last position and swallowed flag
 * between events, while each entry keeps the touch ids it has claimed, which decide who gets the
 * later phases.
 */
#include "input/TouchDispatcher.h"

#include <algorithm>

#include "core/Ref.h"

namespace qan {
namespace {

/// Keeps a counted handler alive through its own callback.
RefPtr<Ref> hold(TouchHandler* handler) {
    // Null for a handler that is not a `Ref`; such a handler gets no protection from this.
    return dynamic_cast<Ref*>(handler);
}

/// The touches whose beginning an all-at-once handler sees or has seen; keeps its list of those that are still down.
std::vector<Touch> follow(std::vector<int>& down, TouchPhase phase, std::span<const Touch> touches) {
    std::vector<Touch> own;
    for (const Touch& touch : touches) {
        // Erasing before adding keeps an id from being listed twice. A moved touch goes back in;
        // an ended or cancelled one stays out.
        const bool wasDown = std::erase(down, touch.id) > 0;
        if (!wasDown && phase != TouchPhase::Began) continue;
        if (phase == TouchPhase::Began || phase == TouchPhase::Moved) down.push_back(touch.id);
        own.push_back(touch);
    }
    return own;
}

}  // namespace

TouchHandler::~TouchHandler() {
    if (auto* dispatcher = TouchDispatcher::existingInstance()) dispatcher->forget(*this);
}

void TouchDispatcher::add(TouchHandler& handler, int priority, TouchMode mode) {
    if (contains(handler)) return;
    // The lower bound lies before equals: with priorities 0, 5, 5 a new 5 goes in at index 1.
    const auto place = std::ranges::lower_bound(m_entries, priority, {}, &Entry::priority);
    m_entries.insert(place, std::make_shared<Entry>(Entry{&handler, priority, mode}));
    ++m_registrationCount;
}

void TouchDispatcher::remove(TouchHandler& handler) {
    // Unregistering comes first, so a dispatch under way skips the handler from here on.
    const auto entry = forget(handler);
    if (!entry) return;
    for (const int id : std::exchange(entry->claimed, {})) {
        const auto finger = m_fingers.find(id);
        // All-at-once handlers hear of an end after the finger has left `m_fingers`. If one of
        // them then removes another that still lists the touch, the cancellation carries only the
        // id.
        const Touch touch = finger != m_fingers.end() ? finger->second.touch : Touch{id};
        entry->mode == TouchMode::AllAtOnce ? handler.onTouchesCancelled({&touch, 1}) : handler.onTouchCancelled(touch);
    }
}

std::shared_ptr<TouchDispatcher::Entry> TouchDispatcher::forget(const TouchHandler& handler) {
    const auto found = std::ranges::find(m_entries, &handler, &Entry::handler);
    if (found == m_entries.end()) return nullptr;
    auto entry = *found;
    entry->handler = nullptr;
    m_entries.erase(found);
    return entry;
}

bool TouchDispatcher::contains(const TouchHandler& handler) const {
    return std::ranges::find(m_entries, &handler, &Entry::handler) != m_entries.end();
}

Subscription TouchDispatcher::lock() {
    ++m_locks;
    return Subscription([] {
        if (auto* dispatcher = existingInstance()) --dispatcher->m_locks;
    });
}

void TouchDispatcher::dispatch(TouchPhase phase, Vec2 location, int id) {
    const TouchPoint point{id, location};
    dispatch(phase, {&point, 1});
}

void TouchDispatcher::cancelAll() {
    // Iterates over a copy, because each dispatch erases its finger from the map.
    for (const auto& [id, finger] : std::map(m_fingers)) dispatch(TouchPhase::Cancelled, finger.touch.location, id);
}

bool TouchDispatcher::handOver(const Touch& touch, TouchHandler& from, TouchHandler& to) {
    const auto entryOf = [this](const TouchHandler& handler) {
        const auto found = std::ranges::find(m_entries, &handler, &Entry::handler);
        return found == m_entries.end() ? nullptr : *found;
    };
    const auto giver = entryOf(from);
    const auto taker = entryOf(to);
    if (!giver || !taker) return false;
    const RefPtr<Ref> held = hold(&to);
    if (std::ranges::count(taker->claimed, touch.id) == 0) {
        // The taker sees a beginning at the point where the finger first went down, and the move
        // below then brings it to the present point. A taker that has claimed the touch already is
        // not asked again.
        if (!to.onTouchBegan({touch.id, touch.start, touch.start, touch.start})) return false;
        taker->claimed.push_back(touch.id);
    }
    // The claim goes before the callback, so the giver gets no second cancellation if it removes
    // itself there.
    std::erase(giver->claimed, touch.id);
    from.onTouchCancelled(touch);
    // The giver's callback may have unregistered the taker.
    if (taker->handler) to.onTouchMoved(touch);
    return true;
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const TouchPoint> points) {
    const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (!isEnabled() && !lifts) return;
    // A lift still goes through while touches are off, since handlers would otherwise keep their
    // claims.
    if (!isEnabled()) phase = TouchPhase::Cancelled;

    const Entries entries = m_entries;
    std::vector<Touch> unswallowed;
    for (const auto& [id, location] : points) {
        if (phase == TouchPhase::Began) {
            // When no such finger is down, this nested call ends at the lookup below without
            // reaching a handler.
            dispatch(TouchPhase::Cancelled, location, id);  // in case that its last end was lost
            m_fingers[id] = {{id, location, location, location}};
        }
        // A finger that went down while touches were off is unknown here, and stays ignored until
        // it begins again.
        if (!m_fingers.contains(id)) continue;

        Touch& stored = m_fingers[id].touch;
        // With 10 stored and 14 reported, `previous` becomes 10 and `delta` gives 4.
        stored.previous = std::exchange(stored.location, location);
        const Touch touch = stored;
        // Swallowing lasts until the finger lifts: if the swallowing handler is removed midway,
        // the all-at-once handlers still get none of the rest.
        const bool swallowed = offerOneByOne(entries, phase, touch) || m_fingers[id].swallowed;
        m_fingers[id].swallowed = swallowed;
        if (!swallowed) unswallowed.push_back(touch);
        if (lifts) m_fingers.erase(id);
    }
    if (!unswallowed.empty()) offerAllAtOnce(entries, phase, unswallowed);
}

bool TouchDispatcher::offerOneByOne(const Entries& entries, TouchPhase phase, const Touch& touch) {
    for (const auto& entry : entries) {
        if (!entry->handler || entry->mode == TouchMode::AllAtOnce) continue;
        if (phase != TouchPhase::Began && std::ranges::count(entry->claimed, touch.id) == 0) continue;

        TouchHandler& handler = *entry->handler;
        const RefPtr<Ref> held = hold(&handler);
        if (phase == TouchPhase::Began) {
            if (!handler.onTouchBegan(touch)) continue;
            entry->claimed.push_back(touch.id);
            // The claim was entered only after the callback returned, so `remove` had none to
            // cancel. A handler that is not held may be destroyed by now and must not be called.
            if (!entry->handler && held) handler.onTouchCancelled(touch);  // it has just unregistered itself
        } else if (phase == TouchPhase::Moved) {
            handler.onTouchMoved(touch);
        } else {
            // Dropped before the callback, so that a handler removing itself there is not
            // cancelled as well.
            std::erase(entry->claimed, touch.id);
            phase == TouchPhase::Ended ? handler.onTouchEnded(touch) : handler.onTouchCancelled(touch);
        }
        if (entry->mode == TouchMode::Swallow) return true;
    }
    return false;
}

void TouchDispatcher::offerAllAtOnce(const Entries& entries, TouchPhase phase, std::span<const Touch> touches) {
    for (const auto& entry : entries) {
        if (!entry->handler || entry->mode != TouchMode::AllAtOnce) continue;
        const std::vector<Touch> own = follow(entry->claimed, phase, touches);
        if (own.empty()) continue;
        const RefPtr<Ref> held = hold(entry->handler);
        switch (phase) {
            case TouchPhase::Began: entry->handler->onTouchesBegan(own); break;
            case TouchPhase::Moved: entry->handler->onTouchesMoved(own); break;
            case TouchPhase::Ended: entry->handler->onTouchesEnded(own); break;
            case TouchPhase::Cancelled: entry->handler->onTouchesCancelled(own); break;
        }
    }
}

}  // namespace qan
