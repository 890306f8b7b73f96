/*
 * Joins requests to their replies by serial. A request leaves through XSocketThread, which gives
 * back its serial, and its event then waits in m_events under that number. An incoming frame
 * reaches dispatch(), where its service runs first and the frame then ends as a notice, a
 * broadcast or an answer. An event leaves the map before its function runs, so a second reply, or
 * a cancel after the reply, finds nothing to call.
 */
#include "Net/QNSegmentDispatchCenter.h"

#include "Commands.h"
#include "Net/QNService.h"
#include "Net/XSocketRevThread.h"
#include "Net/XSocketThread.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

namespace qan {

QNSegmentDispatchCenter::QNSegmentDispatchCenter() {
    registerDefaultService();
    XSocketRevThread::getInst().setDelegate(this);
}

QNSegmentDispatchCenter::~QNSegmentDispatchCenter() {
    XSocketRevThread::getInst().setDelegate(nullptr);
}

void QNSegmentDispatchCenter::registerService(const Command& command, RefPtr<QNService> service,
                                              const char* broadcast) {
    // The name is kept as a plain pointer, so its text must outlive the route.
    m_routes[command.number()] = {std::move(service), broadcast};
}

void QNSegmentDispatchCenter::removeService(const Command& command) {
    m_routes.erase(command.number());
}

QNSegment QNSegmentDispatchCenter::makeSegment(const Command& command) const {
    QNSegment segment;
    segment.initOutputSegment(command, m_host.sender());
    return segment;
}

bool QNSegmentDispatchCenter::sendSegmentAndBindCallback(QNSegment segment, QNSegmentEvent event) {
    log::debug("request main {:x}, sub {:x}", segment.header().main, segment.header().sub);
    const int32_t serial = XSocketThread::getInst().sendInNewThread(std::move(segment));
    if (serial == 0) return false;
    // Binding after the send is in time: replies are dispatched on this same thread, so none can
    // come in between.
    bindSegmentEvent(serial, std::move(event));
    return true;
}

bool QNSegmentDispatchCenter::sendNoResponseSegment(QNSegment segment) {
    return XSocketThread::getInst().sendInNewThread(std::move(segment), 0);
}

void QNSegmentDispatchCenter::bindSegmentEvent(int32_t serial, QNSegmentEvent event) {
    m_events[serial] = std::move(event);
}

std::optional<QNSegmentEvent> QNSegmentDispatchCenter::unbindSegmentEvent(int32_t serial) {
    auto entry = m_events.extract(serial);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

void QNSegmentDispatchCenter::cancelSerialEvent(int32_t serial) {
    XSocketThread::getInst().removePending(serial);
    answer(serial, nullptr);
}

void QNSegmentDispatchCenter::clearEvent() {
    // Emptied before the owners are released, since their destructors may come back here.
    const auto forgotten = std::exchange(m_events, {});
}

void QNSegmentDispatchCenter::dispatch(QNSegment& segment) {
    const auto found = m_routes.find(segment.key());
    // A copy, so that the service stays alive even if it replaces or removes its own route while
    // it runs. A frame without a route gets a null result, which its waiting callback sees as a
    // failure.
    const Route route = found != m_routes.end() ? found->second : Route{};
    const RefPtr<Ref> result = route.service ? route.service->handleSegment(segment) : nullptr;

    if (segment.key() == kNotifyPush.number()) {
        abandon(segment.serial());
        m_host.hideNetworkLoading();
    } else if (route.broadcast) {
        NotificationCenter::sharedInstance().post(route.broadcast, result);
    } else {
        // A push carries serial 0, under which sendSegmentAndBindCallback() never binds, so it
        // normally ends here without a call.
        answer(segment.serial(), result);
    }
}

void QNSegmentDispatchCenter::abandon(int32_t serial) {
    const auto event = unbindSegmentEvent(serial);
    if (event && event->onDropped) event->onDropped();
}

void QNSegmentDispatchCenter::answer(int32_t serial, Ref* result) {
    // Unbound first, so that the callback may send, cancel or log out.
    const auto event = unbindSegmentEvent(serial);
    if (event && event->onReply) event->onReply(result);
}

}  // namespace qan
