#pragma once

#include <cstdint>

namespace qan {

class QNSegment;

/// Receives what comes of the link's traffic, on the main thread.
class XSocketDelegate {
public:
    virtual void dispatch(QNSegment& segment) = 0;
    /// The link has given the request up: no reply will be delivered, and it will not be sent again.
    virtual void abandon(int32_t serial) = 0;

protected:
    ~XSocketDelegate() = default;
};

}  // namespace qan
