#include "Net/XSocketThread.h"

#include "Net/NetEvents.h"
#include "Net/NetSettings.h"
#include "Net/ODSocket.h"
#include "Net/XSocketDelegate.h"
#include "Net/XSocketRevThread.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

namespace qan {
namespace {

/// An observer may purge the link, so no member is touched after a post.
void post(const char* name) {
    NotificationCenter::sharedInstance().post(name);
}

}  // namespace

XSocketThread::XSocketThread()
    : m_receiver(XSocketRevThread::getInst()),
      m_pendingLoop(Scheduler::sharedInstance().every(0, [this](float seconds) { pendingLoop(seconds); })),
      m_threadLoop(Scheduler::sharedInstance().every(0, [this](float) { threadLoop(); })) {}

XSocketThread::~XSocketThread() {
    stop();
}

int32_t XSocketThread::sendInNewThread(QNSegment segment) {
    if (!sendInNewThread(std::move(segment), m_sendSerial + 1)) return 0;
    return ++m_sendSerial;
}

bool XSocketThread::sendInNewThread(QNSegment segment, int32_t serial) {
    if (isTimedOut()) return false;
    lazyInitThread();
    segment.header().serial = serial;
    segment.flush();
    const std::lock_guard lock(m_sendMutex);
    m_sendQueue.push_back(std::move(segment));
    m_sendSignal.notify_one();
    return true;
}

void XSocketThread::stop() {
    if (!m_socket) return;
    {
        const std::lock_guard lock(m_sendMutex);
        m_running = false;
    }
    m_sendSignal.notify_one();
    m_socket->Shutdown();
    m_sendThread.join();  // First, because it is the send thread that starts the receive side.
    m_receiver.stop();

    m_socket.reset();
    m_sendQueue.clear();
    m_connectResult = ConnectResult::None;
}

void XSocketThread::resumeRequest() {
    // A retry on a dead connection could only cost the player a second time-out.
    if (isTimedOut() && m_receiver.m_connectionLost) stop();
    m_requests.resume();
}

bool XSocketThread::reRequestPendings() {
    if (isTimedOut()) return false;
    const std::vector<QNSegment> requests = m_requests.takeTimedOut();
    for (const QNSegment& request : requests) {
        log::info("sending request {} again", request.serial());
        sendInNewThread(request, request.serial());
    }
    return !requests.empty();
}

bool XSocketThread::isBusy() const {
    // Asked in the order in which a request travels, so that it cannot slip between two of the questions.
    {
        const std::lock_guard lock(m_sendMutex);
        if (!m_sendQueue.empty()) return true;
    }
    return !m_requests.empty() || m_receiver.m_undelivered > 0;
}

bool XSocketThread::isSending() const {
    const std::lock_guard lock(m_sendMutex);
    return !m_sendQueue.empty() && m_connectResult != ConnectResult::Failed;
}

const ODSocket* XSocketThread::liveSocket() const {
    const bool failed = m_connectResult == ConnectResult::Failed || m_receiver.m_connectionLost;
    return failed ? nullptr : m_socket.get();
}

void XSocketThread::lazyInitThread() {
    if (m_socket) return;
    const NetSettings& settings = NetSettings::sharedInstance();
    m_socket = std::make_unique<ODSocket>();
    m_running = true;
    m_sendThread = std::thread(&XSocketThread::sendLoop, this, settings.socketIp, settings.socketPort);
}

void XSocketThread::sendLoop(const std::string& address, uint16_t port) {
    if (!m_socket->Connect(address, port)) {
        m_connectResult = ConnectResult::Failed;
        return;
    }
    m_receiver.start(*m_socket, m_requests);
    m_connectResult = ConnectResult::Connected;

    while (const QNSegment* segment = waitForSegment()) {
        write(*segment);
        const std::lock_guard lock(m_sendMutex);
        m_sendQueue.pop_front();
    }
}

/// The head of the queue, which stays in place while others append; null once the run is stopped.
const QNSegment* XSocketThread::waitForSegment() {
    std::unique_lock lock(m_sendMutex);
    m_sendSignal.wait(lock, [this] { return !m_running || !m_sendQueue.empty(); });
    return m_running ? &m_sendQueue.front() : nullptr;
}

void XSocketThread::write(const QNSegment& segment) {
    // Pending first: the reply can arrive before the write returns. If the write fails, the time-out recovers it.
    m_requests.add(segment);
    const bool written = m_socket->Send(segment.output().getStreamData());
    const QNSegment::Header& header = segment.header();
    log::debug("socket send seril {} main {:x}, sub {:x} body len = {}, ret = {}", header.serial, header.main,
               header.sub, header.dataLength, written ? header.dataLength : -1);
}

void XSocketThread::pendingLoop(float seconds) {
    if (m_requests.age(seconds)) post(kRequestTimeoutNotify);
}

void XSocketThread::threadLoop() {
    const ConnectResult result = m_connectResult.exchange(ConnectResult::None);
    const bool lateReply = m_requests.takeLateReply();
    if (result == ConnectResult::Connected) {
        m_receiver.startDispatching();
        post(kSocketConnectSucNotify);
    } else if (result == ConnectResult::Failed) {
        giveUpRun();
        post(kSocketConnectFailNotify);
    }
    if (lateReply) post(kRevSegmentInTimeOutNotify);
}

/// Ends a run that never connected, so that the next send tries again. Its frames are not kept for that attempt: the
/// player is told of the failure and repeats the action, which would then run twice.
void XSocketThread::giveUpRun() {
    const std::deque<QNSegment> unsent = std::move(m_sendQueue);
    stop();
    XSocketDelegate* delegate = m_receiver.delegate();
    for (const QNSegment& segment : unsent) {
        if (delegate && segment.serial() != 0) delegate->abandon(segment.serial());
    }
}

}  // namespace qan
