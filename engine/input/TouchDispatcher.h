#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/Subscription.h"
#include "input/TouchHandler.h"

namespace qan {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Where one finger is.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Hands touches to the handlers: the one-by-one handlers, then the all-at-once ones; within each the lowest priority
/// first, and among equals the last registered. It tests neither visibility nor bounds. A `Layer` registers itself.
///
/// Handlers may be added, removed and destroyed during a dispatch. One that is added sees nothing of the touches that
/// are already down.
class TouchDispatcher : public Singleton<TouchDispatcher, SingletonRank::Service> {
public:
    /// Does nothing for a handler that is registered already.
    void add(TouchHandler& handler, int priority, TouchMode mode);
    /// The touches that the handler has claimed are cancelled for it, so that nothing is left pressed.
    void remove(TouchHandler& handler);
    bool contains(const TouchHandler& handler) const;
    /// Grows with every registration.
    uint64_t registrationCount() const { return m_registrationCount; }

    /// While touches are off none begins or moves, and one that ends is cancelled.
    bool isEnabled() const { return m_enabled && m_locks == 0; }
    /// The global switch.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Keeps touches off for as long as it is held, whatever the switch and the other locks do.
    Subscription lock();

    void dispatch(TouchPhase phase, std::span<const TouchPoint> points);
    void dispatch(TouchPhase phase, Vec2 location, int id = 0);
    /// Cancels every touch that is down.
    void cancelAll();
    /// Cancels a moving touch for the handler that claimed it, and lets another have it from where it started, as when
    /// a press turns into a drag. False, and nothing changed, when the other is not registered or refuses it.
    bool handOver(const Touch& touch, TouchHandler& from, TouchHandler& to);

private:
    friend class TouchHandler;

    struct Entry {
        TouchHandler* handler;  // null once removed
        int priority;
        TouchMode mode;
        std::vector<int> claimed;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entry> forget(const TouchHandler& handler);
    /// Returns whether the touch was swallowed.
    static bool offerOneByOne(const Entries& entries, TouchPhase phase, const Touch& touch);
    static void offerAllAtOnce(const Entries& entries, TouchPhase phase, std::span<const Touch> touches);

    struct Finger {
        Touch touch;
        bool swallowed = false;
    };

    Entries m_entries;
    std::map<int, Finger> m_fingers;
    uint64_t m_registrationCount = 0;
    bool m_enabled = true;
    int m_locks = 0;
};

}  // namespace qan
