#pragma once

#include <cstdint>

namespace qan {

class QNSegment;

/// Receives what comes of the link's traffic, on the main thread.
class XSocketDelegate {
public:
    virtual void dispatch(QNSegment& segment) = 0;
    /// The request never left, because the connect failed, and it will not be sent again.
    virtual void abandon(int32_t serial) = 0;

protected:
    ~XSocketDelegate() = default;
};

}  // namespace qan
