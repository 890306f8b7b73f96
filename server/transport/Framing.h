#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transport/Message.h"

namespace qan::server {

/// Cuts a client's byte stream into requests, however it was split on its way.
class FrameReader {
public:
    void append(std::string_view bytes) { m_buffer += bytes; }

    /// The next whole request, if there is one.
    std::optional<Request> next();

    /// A header gave an impossible length, so the start of the next frame cannot be found.
    bool isLost() const { return m_lost; }

private:
    std::string m_buffer;
    bool m_lost = false;
};

/// The bytes of a frame from module `source`. A large body is gzipped.
std::string encodeFrame(const Response& response, std::int32_t source);

}  // namespace qan::server
