#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "io/HttpClient.h"

namespace qan {

inline constexpr char kSocketIp[] = "127.0.0.1";
inline constexpr uint16_t kSocketPort = 18889;
inline constexpr uint16_t kWebPort = 12223;

/// Where the game's servers are. The shell or a test sets these before the launch; purgeSingletons() resets them.
struct NetSettings : Singleton<NetSettings> {
    /// The gateway, as a dotted IPv4 address: no name is looked up.
    std::string socketIp = kSocketIp;
    uint16_t socketPort = kSocketPort;
    /// Serves "/game/notice" and "/game/getdbcrc32". No trailing slash.
    std::string webServiceUrl = "http://127.0.0.1:12223";
    /// Serves "/<client version>/data.zip". No trailing slash.
    std::string downloadUrl = "http://127.0.0.1:12223";
    /// Where the developer's test scene downloads the database of a version: "/Lumbrix/<client version>/data.db".
    std::string developerDownloadUrl = "http://127.0.0.1:12223";
    /// Fetched before a reconnect to wake the network; the answer is not read.
    std::string reachabilityUrl = "http://127.0.0.1:12223/";
    /// How long the web service may say nothing in the middle of a request before the request fails.
    std::chrono::seconds webSilence{15};
    /// The slowest that the web service may send, in bytes a second on average over `webSilence`.
    std::uint64_t webSlowestRate = 1024;
    /// A download of n bytes has `webSilence` plus n over this rate seconds from its connection to its end.
    std::uint64_t webDeadlineRate = 16 * 1024;
    /// The longest that any download may take from its connection to its end, one whose length is not told too.
    std::chrono::seconds webLongest{10 * 60};

    /// What frames from the gateway may hold in memory while they wait for the game. Beyond it the link reads no more
    /// until the game has taken some, so a flood of pushes slows the server instead of filling the memory.
    std::size_t mostQueuedBytes = std::size_t{64} << 20;

    /// For a request to the web service: a server that is silent, trickles or takes too long fails it.
    HttpOptions webOptions(std::chrono::seconds connect) const {
        return {.connect = connect,
                .read = webSilence,
                .slowestRate = webSlowestRate,
                .deadlineRate = webDeadlineRate,
                .longest = webLongest};
    }

    /// For a host that runs all of them.
    void useHost(const std::string& ip, uint16_t gatewayPort = kSocketPort, uint16_t webPort = kWebPort) {
        socketIp = ip;
        socketPort = gatewayPort;
        webServiceUrl = downloadUrl = developerDownloadUrl = "http://" + ip + ':' + std::to_string(webPort);
        reachabilityUrl = webServiceUrl + '/';
    }
};

}  // namespace qan
