#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qan {

/// One game server, as the directory lists it.
struct QNServerInfo {
    static constexpr int32_t kStateOpen = 0;
    static constexpr int32_t kStateMaintenance = 1;

    std::string originName;
    int32_t value = 0;     ///< Sent by the directory; nothing reads it.
    int32_t moduleId = 0;  ///< Where requests go while this is the chosen server.
    int32_t state = kStateOpen;
    std::string maintenanceText;
    uint8_t maintenanceFlag = 0;

    /// Whether logging in is barred. `state` only changes how the server is named and recommended.
    bool isClosed() const { return maintenanceFlag == 1; }
    const std::string& getOriginName() const { return originName; }
    /// The name, marked when the server is not open.
    std::string getName() const;
    /// What to tell a player who tries to enter a closed server.
    std::string getMaintanceString() const;
};

using QNServerList = std::vector<QNServerInfo>;

}  // namespace qan
