#pragma once

#include <atomic>
#include <condition_variable>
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

/// The receive side of the link: a thread that reads frames into a bounded queue, and a step that hands them to the
/// delegate on the main thread. Each frame the step delivers in order what it can within a time budget, so that a
/// burst of pushes causes no stutter; but never less than every reply that is queued, so that no flood of pushes keeps
/// one waiting, and with each reply what came before it, which its callback may count on having been applied. When the
/// queue is full the thread reads no more until the game has taken some, which bounds that frame's work too.
/// XSocketThread starts and stops it. It outlives the link, and so keeps its delegate across a logout.
class XSocketRevThread : public Singleton<XSocketRevThread, SingletonRank::Service> {
public:
    static XSocketRevThread& getInst() { return sharedInstance(); }

    XSocketDelegate* delegate() const { return m_delegate; }
    void setDelegate(XSocketDelegate* delegate) { m_delegate = delegate; }

private:
    friend class XSocketThread;

    /// Called by the send thread. Both arguments must live until stop() has returned.
    void start(ODSocket& socket, PendingRequests& requests);
    /// On the main thread, which alone touches the requests through this.
    void startDispatching(PendingRequests& requests);
    /// Waits for the thread, whose socket must have been shut down, and gives back what it has not delivered.
    std::deque<QNSegment> stop();

    void receiveLoop(ODSocket& socket, PendingRequests& requests);
    /// Waits for room, and false once stopped.
    bool queue(QNSegment segment);
    std::optional<QNSegment> take();
    /// How many frames the queue holds up to its last reply; 0 without one.
    std::size_t framesThroughLastReply();
    void deliver(QNSegment& segment, PendingRequests& requests);
    void recvDispacher();

    XSocketDelegate* m_delegate = nullptr;
    PendingRequests* m_requests = nullptr;  // While dispatching.
    /// Set before the thread starts.
    std::size_t m_mostQueuedBytes = 0;
    Timer m_dispatcher;
    std::thread m_thread;
    std::atomic<bool> m_connectionLost = false;
    /// Counts a frame from before its request stops being pending, so that it is never unaccounted for.
    std::atomic<int> m_undelivered = 0;

    /// True while the thread waits for the game to take frames before it reads more.
    std::atomic<bool> m_full = false;

    std::mutex m_mutex;
    std::condition_variable m_room;
    std::deque<QNSegment> m_queue;  // These three are guarded by m_mutex.
    std::size_t m_queuedBytes = 0;
    bool m_stopping = false;
};

}  // namespace qan
