/*
 * Answers a repeated request from the replies kept in the role's own message, so that its effect
 * does not happen twice. `remember` appends an exchange at the end of the list and drops from the
 * front; of what it drops, the role keeps just the highest serial. A repeat that `find` misses can
 * therefore still be known to `isForgotten`.
 */
#include "game/ReplyMemory.h"

#include <algorithm>
#include <string_view>

namespace qan::server::replyMemory {
namespace {

/// Saved with the role, so it must be the same in every build: FNV-1a.
std::uint64_t hashOf(std::string_view payload) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : payload) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

std::int32_t codeOf(Key key) {
    // Main 3 and sub 5 give 3 * 256 + 5 = 773.
    return key.main << 8 | key.sub;
}

}  // namespace

std::optional<Response> find(const Role& role, const Request& request) {
    const std::uint64_t hash = hashOf(request.payload);
    for (const RememberedReply& earlier : role.replies()) {
        // A serial alone is not enough: the same number with another key or payload is a different
        // request.
        if (earlier.serial() == request.serial && earlier.key() == codeOf(request.key) &&
            earlier.payload_hash() == hash) {
            return Response{.key = Key::fromNumber(earlier.reply_key()),
                            .payload = earlier.reply(),
                            .ok = earlier.ok(),
                            .serial = request.serial};
        }
    }
    return std::nullopt;
}

bool isForgotten(const Role& role, const Request& request) {
    return request.serial != 0 && request.serial <= role.forgotten_through();
}

void remember(Role& role, const Request& request, const Response& reply) {
    // Serial 0 is not remembered, and `isForgotten` says no to it as well.
    if (request.serial == 0) return;
    auto& exchanges = *role.mutable_replies();
    RememberedReply& added = *exchanges.Add();
    added.set_serial(request.serial);
    added.set_key(codeOf(request.key));
    added.set_payload_hash(hashOf(request.payload));
    added.set_reply_key(codeOf(reply.key));
    added.set_reply(reply.payload);
    added.set_ok(reply.ok);
    // The oldest go first, but never the latest.
    std::size_t bytes = 0;
    for (const RememberedReply& exchange : exchanges) bytes += exchange.reply().size();
    int dropped = 0;
    // Of 129 short replies one goes; a single reply larger than the whole budget stays.
    while (exchanges.size() - dropped > 1 &&
           (static_cast<std::size_t>(exchanges.size() - dropped) > kKept || bytes > kKeptBytes)) {
        bytes -= exchanges.Get(dropped++).reply().size();
    }
    // Must come before the deletion, which destroys the serials read here.
    for (int index = 0; index < dropped; ++index) {
        role.set_forgotten_through(std::max(role.forgotten_through(), exchanges.Get(index).serial()));
    }
    if (dropped > 0) exchanges.DeleteSubrange(0, dropped);
}

void forgetFrom(Role& role, std::int32_t serial) {
    auto& exchanges = *role.mutable_replies();
    const auto kept = std::remove_if(exchanges.begin(), exchanges.end(),
                                     [serial](const RememberedReply& exchange) { return exchange.serial() >= serial; });
    exchanges.DeleteSubrange(static_cast<int>(kept - exchanges.begin()), static_cast<int>(exchanges.end() - kept));
    // With 9 forgotten and serial 5 this becomes 4, so new requests 5 to 9 do not pass for
    // repeats.
    if (role.forgotten_through() >= serial) role.set_forgotten_through(serial - 1);
}

}  // namespace qan::server::replyMemory
