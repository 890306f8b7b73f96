#pragma once

#include <mutex>
#include <vector>

#include "Net/QNSegment.h"

namespace qan {

/// Seconds of silence, with a request unanswered, after which the link times out.
inline constexpr float kRequestTimeout = 20.0f;

/// The requests that await a reply, and the time-out rule over them. The link's three threads meet here: every
/// operation is one step under the lock.
class PendingRequests {
public:
    /// Starts, or restarts, the wait for the reply. A frame with serial 0 awaits none.
    void addPending(const QNSegment& request);
    /// The request will neither time out nor be sent again. When it was the last one that the time-out state kept, that
    /// state ends as at a late reply.
    void removePending(int32_t serial);
    /// Called as a frame arrives: false for one under a serial that was never sent, which answers nothing and is to be
    /// dropped. A reply shows that the server is there: it ends the time-out state and restarts every wait, since the
    /// server answers in turn. A push does neither, since a server may push without end while it never answers.
    [[nodiscard]] bool frameArrived(int32_t serial);
    /// Called as a frame is handed to the game: a reply's request waits no more. Not before, since a reply that lies in
    /// the queue has answered no one yet.
    void handled(int32_t serial);

    /// Lets time pass. True when this step entered the time-out state.
    bool age(float seconds);
    /// Returns to the time-out state if requests still wait to be sent again, unless the server has just spoken.
    void timeOutAgain();
    /// Leaves the time-out state. Gives the serials of a second batch that timed out, which is not sent again.
    std::vector<int32_t> resume();
    /// Hands over the requests that timed out, to be sent again.
    std::vector<QNSegment> takeTimedOut();
    /// True once after a frame has arrived in the time-out state.
    bool takeLateReply();

    bool inTimeOut() const;
    bool hasTimedOut() const;
    /// Whether any request is on its way to a time-out.
    bool isWaiting() const;

private:
    struct Entry {
        QNSegment request;
        float age = 0;
    };

    void erase(int32_t serial);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_pending;
    std::vector<QNSegment> m_timedOut;
    bool m_inTimeOut = false;
    bool m_lateReply = false;
    int32_t m_lastSerial = 0;  // Serials only grow.
};

}  // namespace qan
