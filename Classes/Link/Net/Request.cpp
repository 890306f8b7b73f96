/*
 * Builds frames for the dispatch centre and passes them on, with an event to bind or without one.
 */
#include "Net/Request.h"

#include "Net/QNSegmentDispatchCenter.h"

namespace qan {
namespace {

QNSegmentDispatchCenter& center() {
    return QNSegmentDispatchCenter::sharedInstance();
}

QNSegment makeSegment(const Command& command, const google::protobuf::MessageLite* message) {
    QNSegment segment = center().makeSegment(command);
    // The centre has already written the prefix, so the payload must be appended after it. A null
    // message leaves the prefix alone as the body.
    if (message) segment.output().writeProtobuf(*message);
    return segment;
}

}  // namespace

bool sendRequest(const Command& command, const google::protobuf::MessageLite* message, QNSegmentEvent event) {
    return center().sendSegmentAndBindCallback(makeSegment(command, message), std::move(event));
}

bool sendNoResponse(const Command& command) {
    return center().sendNoResponseSegment(makeSegment(command, nullptr));
}

bool detail::sendNoResponse(const Command& command, const google::protobuf::MessageLite& message) {
    return center().sendNoResponseSegment(makeSegment(command, &message));
}

}  // namespace qan
