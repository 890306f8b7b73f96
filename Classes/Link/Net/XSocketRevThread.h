#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "Net/QNSegment.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"

namespace qan {

class ODSocket;
class PendingRequests;
class XSocketDelegate;

/// The receive side of the link: a thread that reads frames, and a step that hands them to the delegate on the main
/// thread, one a frame so that a burst of pushes causes no stutter. XSocketThread starts and stops it. It outlives
/// the link, and so keeps its delegate across a logout.
class XSocketRevThread : public Singleton<XSocketRevThread, SingletonRank::Service> {
public:
    static XSocketRevThread& getInst() { return sharedInstance(); }

    XSocketDelegate* delegate() const { return m_delegate; }
    void setDelegate(XSocketDelegate* delegate) { m_delegate = delegate; }

private:
    friend class XSocketThread;

    /// Called by the send thread. Both arguments must live until stop() has returned.
    void start(ODSocket& socket, PendingRequests& requests);
    void startDispatching();
    /// Waits for the thread, whose socket must have been shut down, and gives back what it has not delivered.
    std::deque<QNSegment> stop();

    void receiveLoop(ODSocket& socket, PendingRequests& requests);
    std::optional<QNSegment> takeFirst();
    void recvDispacher();

    XSocketDelegate* m_delegate = nullptr;
    Timer m_dispatcher;
    std::thread m_thread;
    std::atomic<bool> m_connectionLost = false;
    /// Counts a frame from before its request stops being pending, so that it is never unaccounted for.
    std::atomic<int> m_undelivered = 0;

    std::mutex m_mutex;
    std::deque<QNSegment> m_queue;
};

}  // namespace qan
