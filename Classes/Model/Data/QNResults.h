#pragma once

#include <string>

/// What the callbacks of some requests get in place of a message.
namespace qan {

/// The request went through. What the reply held, if anything, is already in the data manager.
struct QNAck {};

/// The answer to an account login, a registration or a binding.
struct QNAccResult {
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;

    int code = kFailure;
    std::string msg;  ///< The reason for a failure. After a successful login it is the login key: never show or log it.
};

/// A role that was created, or a name that the server suggests for one.
struct QNUserCreatePlayerInfo {
    std::string name;
    int pid = 0;
};

}  // namespace qan
