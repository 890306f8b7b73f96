#pragma once

#include <functional>

#include "core/Ref.h"

namespace qan {

/// What waits for the reply to one request. At most one of the two functions is called, once.
struct QNSegmentEvent {
    /// Gets the service's result; null when the request failed or was cancelled.
    std::function<void(Ref*)> onReply{};
    /// Held until the event is called or dropped, so that the functions may capture it as a plain pointer.
    RefPtr<Ref> owner{};
    /// Called instead when no reply will come: the server answered with a notice, or the link gave it up.
    std::function<void()> onDropped{};
};

}  // namespace qan
