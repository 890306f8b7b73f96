#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Net/PendingRequests.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"

namespace qan {

class ODSocket;
class XSocketRevThread;

/// The link to the gateway. The first send starts a run: a socket, a thread that connects and writes, and the receive
/// side. stop() ends the run and joins its threads, so that a thread never meets a later run. The threads never call
/// the engine: they leave their news for the steps that run each frame and post the notifications of NetEvents.h.
///
/// A connection that breaks is not reported: its requests go unanswered, and the time-out starts the recovery.
/// Every member is for the main thread.
class XSocketThread : public Singleton<XSocketThread> {
public:
    static XSocketThread& getInst() { return sharedInstance(); }
    static void purgeInst() { purge(); }

    XSocketThread();
    ~XSocketThread();

    /// Sends under a new serial and gives it; 0 when refused, as every send is in the time-out state.
    int32_t sendInNewThread(QNSegment segment);
    /// Sends under the given serial: 0 to await no reply, an earlier request's to stand in for it.
    bool sendInNewThread(QNSegment segment, int32_t serial);

    /// Closes the connection. Requests that await a reply are kept; those whose frame was not yet written, or whose
    /// reply not yet delivered, are abandoned.
    void stop();
    /// Leaves the time-out state, and abandons what timed out while an earlier batch was waiting. If the connection is
    /// known to be broken, the next send makes a new one.
    void resumeRequest();
    /// Sends the timed-out requests again, unchanged, and tells whether there were any. Resume first.
    bool reRequestPendings();
    /// For a recovery that has come to nothing: returns to the time-out state, without a notification.
    void timeOutAgain() { m_requests.timeOutAgain(); }
    bool hasTimedOutRequests() const { return m_requests.hasTimedOut(); }
    /// The request no longer times out, and is not sent again.
    void removePending(int32_t serial) { m_requests.removePending(serial); }

    bool isTimedOut() const { return m_requests.inTimeOut(); }
    /// True from a send until its frame is written and its reply, if it awaits one, is delivered or has timed out.
    bool isBusy() const;
    /// True while the send thread is connecting or has frames to write.
    bool isSending() const;
    /// Null unless there is a connection, or an attempt at one, that is not known to have failed.
    const ODSocket* liveSocket() const;
    /// True while the receive side reads no more until the game has taken some of what it holds.
    bool waitsForTheGame() const;

private:
    enum class ConnectResult { None, Connected, Failed };

    void lazyInitThread();
    void sendLoop(const std::string& address, uint16_t port);
    const QNSegment* waitForSegment();
    void write(const QNSegment& segment);

    void pendingLoop(float seconds);
    void threadLoop();
    /// Gives the serials of the frames that are lost with the run.
    std::vector<int32_t> endRun();

    /// Never restarts, so that no reply can be taken for that of an earlier link's request.
    static inline int32_t m_sendSerial = 0;

    XSocketRevThread& m_receiver;
    PendingRequests m_requests;
    Timer m_pendingLoop;
    Timer m_threadLoop;

    std::unique_ptr<ODSocket> m_socket;
    std::thread m_sendThread;
    std::atomic<ConnectResult> m_connectResult = ConnectResult::None;

    mutable std::mutex m_sendMutex;
    std::condition_variable m_sendSignal;
    std::deque<QNSegment> m_sendQueue;
    bool m_running = false;
};

}  // namespace qan
