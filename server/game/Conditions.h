#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace qan::server {

/// The module ids of the two worlds in the server list.
inline constexpr std::int32_t kFreshWorld = 0x2001;
inline constexpr std::int32_t kVeteranWorld = 0x2002;

/// How the client presents a notice. The numbers are those of the wire.
enum class NoticeKind { Info = 1, Warning = 2, Error = 3, LogInAgain = 4 };

/// What the server's operator has decided for the time being. None of it is saved.
struct Conditions {
    struct Update {
        int resourceVersion = 0;
        std::string link;
    };

    struct ReadyRole {
        std::int32_t world = kFreshWorld;
        std::string name;
        bool girl = false;
    };

    std::optional<Update> update;
    /// Accounts are led to that world, and find the role there as if they had made it on an earlier day.
    std::optional<ReadyRole> readyRole;
    std::map<std::int32_t, std::string> closedWorlds;  ///< The maintenance text, by module id.
    std::optional<std::string> accountRefusal;         ///< Account logins fail with this text.
    std::optional<std::string> gameRefusal;            ///< Game logins fail with this text.
    bool listWorlds = true;                            ///< False: the server list is empty.
    bool tutorial = true;                              ///< False: missions and stages start no guides.
    int foeStrength = 100;                             ///< Of the campaign's monsters, in percent.
};

}  // namespace qan::server
