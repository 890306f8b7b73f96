/*
 * Turns a client's bytes into requests, and responses into frames. A frame is a 20-byte header,
 * whose length field counts the header too, and a body that begins with a 14-byte prefix and may
 * be gzipped, prefix included. Bytes are appended first, and next() then takes one frame a call.
 */
#include "transport/Framing.h"

#include "transport/ByteWriter.h"
#include "transport/Compression.h"

namespace qan::server {
namespace {

constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kPrefixSize = 14;
/// A buffer that has held a large frame gives its room back once it is empty.
constexpr std::size_t kKeptRoom = 64 << 10;
constexpr std::size_t kGzipFrom = 1024;
constexpr std::int32_t kClientModule = 0xA001;

/// Where a big-endian integer lies in a header or a prefix.
template <class T>
struct Field {
    std::size_t offset;

    // The bytes must reach past the field. The cast to uint8_t keeps a byte above 0x7F from
    // spreading its sign over the earlier ones; 00 00 01 2C gives 300.
    T of(std::string_view bytes) const {
        std::uint64_t value = 0;
        for (char byte : bytes.substr(offset, sizeof(T))) value = value << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<T>(value);
    }
};

constexpr Field<std::int32_t> kSource{0};
constexpr Field<std::int32_t> kDestination{4};
constexpr Field<std::uint8_t> kMain{8};
constexpr Field<std::uint8_t> kSub{9};
constexpr Field<std::int32_t> kSerial{10};
constexpr Field<std::uint8_t> kCompressed{15};
constexpr Field<std::uint32_t> kLength{16};

constexpr Field<std::int64_t> kLoginId{1};
constexpr Field<std::uint8_t> kRequestFlag{13};

Request decode(std::string_view frame, std::size_t largest) {
    Request request;
    request.key = {kMain.of(frame), kSub.of(frame)};
    request.serial = kSerial.of(frame);
    request.source = kSource.of(frame);
    request.destination = kDestination.of(frame);

    std::string body(frame.substr(kHeaderSize));
    // A body that does not inflate becomes empty, so the size check marks it damaged, with its key
    // and serial already set.
    if (kCompressed.of(frame) == 1) body = gunzip(body, largest).value_or("");
    request.damaged = body.size() < kPrefixSize;
    if (request.damaged) return request;

    request.loginId = kLoginId.of(body);
    request.flag = kRequestFlag.of(body);
    request.payload = body.substr(kPrefixSize);
    return request;
}

}  // namespace

void FrameReader::append(std::string_view bytes) {
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer += bytes;
}

bool FrameReader::hasWholeFrame() const {
    const std::string_view rest = std::string_view(m_buffer).substr(m_start);
    // A length below the header's size counts as whole, so that next() is called and finds the
    // stream lost.
    return rest.size() >= kHeaderSize && rest.size() >= kLength.of(rest);
}

std::optional<Request> FrameReader::next() {
    const std::string_view rest = std::string_view(m_buffer).substr(m_start);
    if (rest.size() < kHeaderSize) return std::nullopt;
    const std::size_t length = kLength.of(rest);
    // Checked before waiting for the rest, so an oversized frame is refused by its header alone.
    // The start stays put, so later calls meet the same header.
    m_lost = length < kHeaderSize || length > m_largest;
    if (m_lost || rest.size() < length) return std::nullopt;

    Request request = decode(rest.substr(0, length), m_largest);
    m_start += length;
    if (m_start == m_buffer.size()) {
        m_start = 0;
        m_buffer.clear();
        if (m_buffer.capacity() > kKeptRoom) m_buffer.shrink_to_fit();
    }
    return request;
}

std::string encodeFrame(const Response& response, std::int32_t source) {
    // The prefix takes 1 + 8 + 4 + 1 = 14 bytes, so a payload of 1010 makes a body of 1024, the
    // smallest that is gzipped.
    std::string body = ByteWriter().u8(1).u64(0).u32(0).u8(response.ok).raw(response.payload).bytes();
    const bool compressed = body.size() >= kGzipFrom;
    if (compressed) body = gzip(body);

    ByteWriter frame;
    frame.u32(source).u32(kClientModule).u8(response.key.main).u8(response.key.sub).u32(response.serial);
    // The length is that of the body as sent, so it is taken after the gzip.
    frame.u8(0).u8(compressed).u32(kHeaderSize + body.size());
    return frame.raw(body).bytes();
}

}  // namespace qan::server
