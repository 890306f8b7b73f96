#pragma once

#include <cstdint>

namespace qan {

// The gateway routes every frame by its destination module.
inline constexpr int32_t kModuleId = 0xA001;        ///< This client.
inline constexpr int32_t kDefaultLoginID = 0x1010;  ///< The account centre.
inline constexpr int32_t kDefaultIpdId = 0x1101;    ///< The directory of game servers.
inline constexpr int32_t kDefaultVcsID = 0x1501;    ///< The version service.
inline constexpr int32_t kCurrentServer = -1;       ///< Stands for whichever game server the player chose.

/// The last byte of a request's prefix.
inline constexpr uint8_t kOrdinaryRequest = 1;
inline constexpr uint8_t kAnonymousRequest = 0;

/// The number under which frames of one kind are routed.
constexpr int getKeyFromProtocol(uint8_t main, uint8_t sub) {
    return main * 256 + sub;
}

/// One kind of frame and, for a request, where it goes. Commands.h names them all.
struct Command {
    uint8_t main = 0;
    uint8_t sub = 0;
    int32_t destination = kCurrentServer;
    uint8_t flag = kOrdinaryRequest;

    static constexpr Command fromKey(int key) { return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }
    constexpr int key() const { return getKeyFromProtocol(main, sub); }
};

}  // namespace qan
