#pragma once

#include "Command.h"
#include "Net/XInputStream.h"
#include "Net/XOutputStream.h"

namespace qan {

/// Who is asking, and of which game server. Both are 0 until the login has told them.
struct Sender {
    int32_t loginId = 0;
    int32_t serverModule = 0;
};

/// One frame of the link: a 20-byte big-endian header, a 14-byte prefix and a payload. It is a plain value, so the
/// link's threads hand frames over and never share one.
class QNSegment {
public:
    static constexpr int32_t kHeaderLength = 20;
    static constexpr int32_t kPrefixLength = 14;
    /// The most that a received frame may take, on the wire or gunzipped.
    static constexpr int32_t kMaxLength = 16 * 1024 * 1024;

    struct Header {
        int32_t srcId = 0;
        int32_t dstId = 0;
        uint8_t main = 0;
        uint8_t sub = 0;
        int32_t serial = 0;  ///< Pairs a reply with its request; 0 when no reply is awaited, and in pushes.
        uint8_t flag = 0;
        uint8_t isCompressed = 0;
        int32_t dataLength = 0;  ///< Of the whole frame as it travels.
    };

    Header& header() { return m_header; }
    const Header& header() const { return m_header; }
    int32_t serial() const { return m_header.serial; }
    int key() const { return getKeyFromProtocol(m_header.main, m_header.sub); }

    /// Starts a request: fills the header and writes the prefix.
    void initOutputSegment(const Command& command, const Sender& sender);
    /// Where the payload is written. After flush() it holds the whole frame.
    XOutputStream& output() { return m_output; }
    const XOutputStream& output() const { return m_output; }
    /// Puts the header in front of the body, once: a frame that is sent again keeps its bytes.
    void flush();

    void initInputSegmentHeader(ByteSpan bytes);
    /// Takes the body and reads its prefix. A body that is too short or cannot be gunzipped gives status 0.
    void initInputSegmentBodyData(std::vector<uint8_t> body);
    /// 0 means that the request failed.
    uint8_t status() const { return m_status; }
    /// For raw payloads: the reader stands just after the prefix.
    XInputStream& input() { return m_input; }
    /// Reads the payload into `message`. False when the status is 0 or the payload is damaged.
    [[nodiscard]] bool parse(google::protobuf::MessageLite& message) const;

private:
    Header m_header;
    uint8_t m_status = 0;
    bool m_flushed = false;
    XOutputStream m_output;
    XInputStream m_input;
};

}  // namespace qan
