#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transport/Message.h"

namespace qan::server {

/// Cuts a client's byte stream into requests, however it was split on its way.
class FrameReader {
public:
    /// Frames beyond `largest` bytes, or whose bodies inflate beyond it, cannot be followed.
    explicit FrameReader(std::size_t largest) : m_largest(largest) {}

    void append(std::string_view bytes);

    /// The next whole request, if there is one.
    std::optional<Request> next();
    bool hasWholeFrame() const;

    /// A header gave an impossible length, so the start of the next frame cannot be found.
    bool isLost() const { return m_lost; }
    /// What it holds of frames that are not yet taken.
    std::size_t bufferedBytes() const { return m_buffer.size() - m_start; }
    std::size_t heldBytes() const { return m_buffer.capacity(); }

private:
    std::size_t m_largest;
    std::string m_buffer;
    std::size_t m_start = 0;  ///< Where the frames not yet taken begin.
    bool m_lost = false;
};

/// The bytes of a frame from module `source`. A large body is gzipped.
std::string encodeFrame(const Response& response, std::int32_t source);

}  // namespace qan::server
