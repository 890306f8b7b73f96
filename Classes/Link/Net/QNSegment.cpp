/*
 * Turns a segment into the bytes of a frame and back. On the way out initOutputSegment writes a
 * prefix, the payload follows it in m_output, and flush compresses the body and puts the header in
 * front. On the way in the header is read first, then the body, and parse decodes what follows the
 * prefix.
 */
#include "Net/QNSegment.h"

#include <google/protobuf/message_lite.h>

#include "Net/Gzip.h"
#include "core/Log.h"

namespace qan {

void QNSegment::initOutputSegment(const Command& command, const Sender& sender) {
    m_header.srcId = kModuleId;
    m_header.dstId = command.destination == kCurrentServer ? sender.serverModule : command.destination;
    m_header.main = command.main;
    m_header.sub = command.sub;
    m_output.writeByte(1);
    m_output.writeLong(sender.loginId);
    m_output.writeInt(0);
    m_output.writeByte(command.flag);
}

// Runs once per segment; a second pass would put another header before the first.
void QNSegment::flush() {
    if (m_flushed) return;
    // If compression fails the body goes out plain, so the mark must be cleared before the header
    // is written.
    if (m_header.isCompressed == 1 && !m_output.compressData()) m_header.isCompressed = 0;
    // Counts the header too and is taken after compression: a body of 100 bytes gives
    // kHeaderLength + 100.
    m_header.dataLength = kHeaderLength + static_cast<int32_t>(m_output.getDataLength());

    XOutputStream header;
    header.writeInt(m_header.srcId);
    header.writeInt(m_header.dstId);
    header.writeByte(m_header.main);
    header.writeByte(m_header.sub);
    header.writeInt(m_header.serial);
    header.writeByte(m_header.flag);
    header.writeByte(m_header.isCompressed);
    header.writeInt(m_header.dataLength);
    m_output.writeData(header.getStreamData(), 0);
    m_flushed = true;
}

void QNSegment::initInputSegmentHeader(ByteSpan bytes) {
    XInputStream header({bytes.begin(), bytes.end()});
    m_header.srcId = header.readInt();
    m_header.dstId = header.readInt();
    m_header.main = header.readByte();
    m_header.sub = header.readByte();
    m_header.serial = header.readInt();
    m_header.flag = header.readByte();
    m_header.isCompressed = header.readByte();
    m_header.dataLength = header.readInt();
}

void QNSegment::initInputSegmentBodyData(std::vector<uint8_t> body) {
    if (m_header.isCompressed == 1) {
        auto plain = gzdecompress(body, kMaxLength);
        if (!plain) {
            log::warn("QNSegment::initInputSegmentBodyData error, gzdecompress data failed.");
            // Leaves m_input and m_status as they were.
            return;
        }
        body = std::move(*plain);
    }
    m_input = XInputStream(std::move(body));
    // The last byte of the prefix is the status.
    m_input.fastForward(kPrefixLength - 1);
    m_status = m_input.readByte();
}

// Status 0 means that there is no message to decode, so it fails without a warning, unlike a
// damaged payload.
bool QNSegment::parse(google::protobuf::MessageLite& message) const {
    if (m_status == 0) return false;
    const ByteSpan payload = m_input.getStreamData().subspan(kPrefixLength);
    if (message.ParseFromArray(payload.data(), static_cast<int>(payload.size()))) return true;
    log::warn("frame ({},{}) holds a damaged {}", m_header.main, m_header.sub, message.GetTypeName());
    return false;
}

}  // namespace qan
