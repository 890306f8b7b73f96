/*
 * Pins the wire format of segments and streams by comparing them with hand-written hex, in both
 * directions. Outgoing segments are initialised, filled and flushed before their bytes are read.
 * Incoming bodies go through a helper that sets the compression flag and then hands the body over,
 * after which the status and the parsed message are checked. The last tests drive the streams
 * alone, down to reads that run out of data.
 */
#include "Net/QNSegment.h"

#include <gmock/gmock.h>

#include "Commands.h"
#include "Net/Gzip.h"
#include "PBPlayer.pb.h"

namespace qan::test {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr Sender kSender{.loginId = -5, .serverModule = 0x3002};

// Spaces are dropped first, so the grouping in the literals is only for the eye; the digits are
// then taken in pairs.
Bytes fromHex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

Bytes bytesOf(const XStream& stream) {
    return {stream.getStreamData().begin(), stream.getStreamData().end()};
}

QNSegment received(Bytes body, bool compressed = false) {
    QNSegment segment;
    segment.header().isCompressed = compressed;
    segment.initInputSegmentBodyData(std::move(body));
    return segment;
}

// Fourteen bytes (1 + 8 + 4 + 1) that come before the payload. The last one is the status, and 1
// means success.
const std::string kGoodPrefix = "01 0000000000000000 00000000 01";

TEST(Segment, RequestsEqualTheirBytesOnTheWire) {
    QNSegment heartbeat;
    heartbeat.initOutputSegment(kHeartbeat, kSender);
    heartbeat.flush();
    // A second flush must change nothing: the length stays 0x22 = 34, which is 20 bytes of header
    // and 14 of prefix.
    heartbeat.flush();
    EXPECT_EQ(bytesOf(heartbeat.output()),
              fromHex("0000A001 00003002 30 09 00000000 00 00 00000022  01 FFFFFFFFFFFFFFFB 00000000 01"));

    QNSegment serverList;
    serverList.initOutputSegment(kServerList, {.loginId = 7, .serverModule = 0x3002});
    serverList.flush();
    // The second word is 00001101 although the sender again gives 0x3002, so it is not simply
    // copied from the sender.
    EXPECT_EQ(bytesOf(serverList.output()),
              fromHex("0000A001 00001101 11 03 00000000 00 00 00000022  01 0000000000000007 00000000 00"));

    protocol::MsgLookPlayerRequest message;
    message.set_pid(300);
    QNSegment look;
    look.initOutputSegment(kLookPlayer, kSender);
    look.output().writeProtobuf(message);
    // Set after the payload is written, yet flush must still put it in the header.
    look.header().serial = 0x01020304;
    look.flush();
    EXPECT_EQ(bytesOf(look.output()),
              fromHex("0000A001 00003002 30 11 01020304 00 00 00000025  01 FFFFFFFFFFFFFFFB 00000000 01  08 AC02"));
}

TEST(Segment, ReadsAReplyWhoseCommandBytesAreHigh) {
    QNSegment segment;
    segment.initInputSegmentHeader(fromHex("00003002 0000A001 90 FF 01020304 00 00 00000025"));
    segment.initInputSegmentBodyData(fromHex("09 0909090909090909 09090909 02  08 AC02"));
    // Both bytes have their top bit set; sign extension of the low one would turn the key into
    // 0xFFFF.
    EXPECT_EQ(segment.key(), 0x90FF);
    EXPECT_EQ(segment.serial(), 0x01020304);
    EXPECT_EQ(segment.header().dataLength, 37);
    EXPECT_EQ(segment.input().readByte(), 0x08);
    protocol::MsgLookPlayerRequest message;
    // Parsing starts at the payload's first byte, even though the line above has already read it.
    ASSERT_TRUE(segment.parse(message));
    EXPECT_EQ(message.pid(), 300);
}

TEST(Segment, OnlyAWholeSuccessfulBodyParses) {
    Bytes cutGzip = *gzcompress(fromHex(kGoodPrefix + "08 AC02"), 100);
    protocol::MsgLookPlayerRequest message;
    EXPECT_TRUE(received(cutGzip, true).parse(message));
    EXPECT_TRUE(received(fromHex(kGoodPrefix)).parse(message)) << "an empty payload is an empty message";
    // Gzip ends with a checksum and a length, so the packed data is still whole and only this
    // trailer is cut.
    cutGzip.pop_back();

    // Each entry breaks one rule: 13 bytes is one short of the prefix, and AC has its continuation
    // bit set, so the number lacks its next byte.
    const std::pair<const char*, QNSegment> failures[] = {
        {"status 0", received(fromHex("01 0000000000000000 00000000 00  08 AC02"))},
        {"13 bytes", received(Bytes(13, 1))},
        {"cut field", received(fromHex(kGoodPrefix + "08 AC"))},
        {"cut gzip", received(cutGzip, true)},
        {"not gzip", received(fromHex(kGoodPrefix), true)},
    };
    for (const auto& [name, segment] : failures) EXPECT_FALSE(segment.parse(message)) << name;
}

TEST(Segment, GunzipStopsAtTheCap) {
    // The body is all ones, so its fourteenth byte reads as status 1 unless unpacking fails.
    const auto statusOf = [](size_t size) { return received(*gzcompress(Bytes(size, 1), size), true).status(); };
    EXPECT_EQ(statusOf(QNSegment::kMaxLength), 1);
    EXPECT_EQ(statusOf(QNSegment::kMaxLength + 1), 0);
}

TEST(Segment, IsCompressedOnlyWhenThatFits) {
    QNSegment tiny;
    tiny.header().isCompressed = 1;
    tiny.output().writeInt(1);
    tiny.flush();
    // Gzip adds at least 18 bytes, so these 4 stay plain, the flag is cleared and the length is 20
    // + 4 = 0x18.
    EXPECT_EQ(bytesOf(tiny.output()), fromHex("00000000 00000000 00 00 00000000 00 00 00000018  00000001"));

    QNSegment large;
    large.header().isCompressed = 1;
    large.output().writeData(std::string(500, 'x'));
    large.flush();
    const ByteSpan frame = large.output().getStreamData();
    EXPECT_EQ(frame[15], 1);
    // Byte 19 is the lowest of the length's four, which is enough because the packed frame is
    // shorter than 256 bytes.
    EXPECT_EQ(frame[19], frame.size());
    EXPECT_EQ(gzdecompress(frame.subspan(QNSegment::kHeaderLength), 500), Bytes(500, 'x'));
}

TEST(Streams, KeepSignsAndStrings) {
    XOutputStream output;
    output.writeShort(-2);
    output.writeLong(0x80000000);
    output.writeUTF("");
    output.writeUTF("ab");
    // The bytes are FFFE, 0000000080000000, then 0002 6162. Nothing stands for the empty string,
    // whereas the input below carries it as a zero length.
    EXPECT_EQ(output.description(), "FFFE000000008000000000026162");

    XInputStream input(fromHex("FFFE 0000000080000000 0000 0002 6162"));
    EXPECT_EQ(input.readShort(), -2);
    EXPECT_EQ(input.readLong(), 2147483648);
    EXPECT_EQ(input.readUTF(), "");
    EXPECT_EQ(input.readUTF(), "ab");
    EXPECT_FALSE(input.failed());
}

TEST(Streams, ABadReadFailsTheStreamForGood) {
    // A length beyond the data, a length of 4 with 3 bytes left, and half a length.
    for (const char* hex : {"FFFF 616263", "0004 616263", "01"}) {
        XInputStream input(fromHex(hex));
        EXPECT_EQ(input.readUTF(), "") << hex;
        EXPECT_TRUE(input.failed()) << hex;
        EXPECT_EQ(input.readByte(), 0) << hex;
    }
}

}  // namespace
}  // namespace qan::test
