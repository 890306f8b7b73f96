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

/// A callback may purge the link too.
void abandon(const std::vector<int32_t>& serials) {
    for (const int32_t serial : serials) {
        XSocketDelegate* delegate = XSocketRevThread::getInst().delegate();
        if (delegate && serial != 0) delegate->abandon(serial);
    }
}

}  // namespace

XSocketThread::XSocketThread()
    : m_receiver(XSocketRevThread::getInst()),
      m_pendingLoop(Scheduler::sharedInstance().every(0, [this](float seconds) { pendingLoop(seconds); })),
      m_threadLoop(Scheduler::sharedInstance().every(0, [this](float) { threadLoop(); })) {}

XSocketThread::~XSocketThread() {
    endRun();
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
    abandon(endRun());
}

std::vector<int32_t> XSocketThread::endRun() {
    if (!m_socket) return {};
    {
        const std::lock_guard lock(m_sendMutex);
        m_running = false;
    }
    m_sendSignal.notify_one();
    m_socket->Shutdown();
    m_sendThread.join();  // First, because it is the send thread that starts the receive side.
    std::vector<int32_t> lost;
    for (const QNSegment& reply : m_receiver.stop()) {
        // Its request waits for it no more.
        m_requests.removePending(reply.serial());
        lost.push_back(reply.serial());
    }
    for (const QNSegment& request : std::exchange(m_sendQueue, {})) lost.push_back(request.serial());
    m_socket.reset();
    m_connectResult = ConnectResult::None;
    return lost;
}

void XSocketThread::resumeRequest() {
    // A retry on a dead connection could only cost the player a second time-out.
    const auto lost = isTimedOut() && m_receiver.m_connectionLost ? endRun() : std::vector<int32_t>();
    abandon(m_requests.resume());
    abandon(lost);
}

bool XSocketThread::reRequestPendings() {
    if (isTimedOut()) return false;
    const std::vector<QNSegment> requests = m_requests.takeTimedOut();
    for (size_t index = 0; index < requests.size(); ++index) {
        log::info("-----------segment reRequest [{}], serial {}.", index, requests[index].serial());
        sendInNewThread(requests[index], requests[index].serial());
    }
    return !requests.empty();
}

bool XSocketThread::isBusy() const {
    // Asked in the order in which a request travels, so that it cannot slip between two of the questions.
    {
        const std::lock_guard lock(m_sendMutex);
        if (!m_sendQueue.empty()) return true;
    }
    return m_requests.isWaiting() || m_receiver.m_undelivered > 0;
}

bool XSocketThread::isSending() const {
    const std::lock_guard lock(m_sendMutex);
    return !m_sendQueue.empty() && m_connectResult != ConnectResult::Failed;
}

bool XSocketThread::waitsForTheGame() const {
    return m_receiver.m_full;
}

const ODSocket* XSocketThread::liveSocket() const {
    const bool failed = m_connectResult == ConnectResult::Failed || m_receiver.m_connectionLost;
    return failed ? nullptr : m_socket.get();
}

void XSocketThread::lazyInitThread() {
    if (m_socket) return;
    const NetSettings& settings = NetSettings::sharedInstance();
    m_socket = std::make_unique<ODSocket>();
    m_receiver.m_mostQueuedBytes = settings.mostQueuedBytes;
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
    m_requests.addPending(segment);
    const bool written = m_socket->Send(segment.output().getStreamData());
    const QNSegment::Header& header = segment.header();
    log::debug("socket send seril {} main {:x}, sub {:x} body len = {}, ret = {}", header.serial, header.main,
               header.sub, header.dataLength, written ? header.dataLength : -1);
}

void XSocketThread::pendingLoop(float seconds) {
    // The server is no faster for a battle that is played fast.
    const float realSeconds = seconds > 0 ? seconds / Scheduler::sharedInstance().timeScale() : 0;
    if (m_requests.age(realSeconds)) post(kRequestTimeoutNotify);
}

void XSocketThread::threadLoop() {
    const ConnectResult result = m_connectResult.exchange(ConnectResult::None);
    // The late frames are delivered first: a dialog among them may answer a request that would else be sent again.
    const bool lateReply = m_receiver.m_undelivered == 0 && m_requests.takeLateReply();
    if (result == ConnectResult::Connected) {
        m_receiver.startDispatching(m_requests);
        post(kSocketConnectSucNotify);
    } else if (result == ConnectResult::Failed) {
        // The frames are not kept for the next attempt: the player is told and repeats the action, which would then
        // run twice.
        stop();
        post(kSocketConnectFailNotify);
    }
    if (lateReply) post(kRevSegmentInTimeOutNotify);
}

}  // namespace qan
