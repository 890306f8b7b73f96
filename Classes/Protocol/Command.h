#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

/// What a frame carries and where it goes, as the client and the server both read it. Commands.h names every one.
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

/// The pair that says what a frame carries.
struct Key {
    uint8_t main = 0;
    uint8_t sub = 0;

    static constexpr Key fromNumber(int number) {
        return {static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
    }
    constexpr int number() const { return getKeyFromProtocol(main, sub); }
    /// Where a request of this key is answered when nothing says otherwise.
    constexpr Key reply() const { return {main, static_cast<uint8_t>(sub + 1)}; }

    friend constexpr bool operator==(Key, Key) = default;
    friend constexpr auto operator<=>(Key, Key) = default;
};

/// One kind of frame and, for a request, where it goes. Two commands are equal when their keys are.
struct Command : Key {
    int32_t destination = kCurrentServer;
    uint8_t flag = kOrdinaryRequest;

    constexpr Command() = default;
    explicit constexpr Command(Key key, int32_t destination = kCurrentServer, uint8_t flag = kOrdinaryRequest)
        : Key(key), destination(destination), flag(flag) {}
    constexpr Command(uint8_t main, uint8_t sub, int32_t destination = kCurrentServer, uint8_t flag = kOrdinaryRequest)
        : Command(Key{main, sub}, destination, flag) {}
};

/// The request of a key that carries no message.
struct NoPayload {
    bool ParseFromString(const std::string&) { return true; }
};

/// The reply of a request that is answered only by pushes, if at all.
struct NoReply {};

/// Where a reply says that the server refused the request.
enum class Refusal {
    None,    ///< It does not, or only in a way of its own that its reader knows.
    Result,  ///< A false `result`, with the reason in `msg`, `errMsg` or `tip` where the reply has one.
    Code,    ///< A `result` that is not 0, which is the code of success; the reason as for `Result`.
    Msg,     ///< A `msg` that is not empty.
    Amount,  ///< Less than 1 of what it brings, as the `AmountIn` of its reply, beside its row, reads it.
};

/// How much a reply of a `Refusal::Amount` row brought. Each such reply names its field beside its row.
template <class Reply>
struct AmountIn;

/// A request, the frame that answers it, and the types of both.
template <class RequestMessage, class ReplyMessage, Refusal where = Refusal::None>
struct Exchange : Command {
    using Request = RequestMessage;
    using Reply = ReplyMessage;
    static constexpr Refusal refusal = where;

    constexpr Exchange(Key key, Key answer, int32_t destination = kCurrentServer, uint8_t flag = kOrdinaryRequest)
        : Command(key, destination, flag), reply(answer) {}

    /// The same row, with the text that tells the player of a refusal that comes without the server's words.
    constexpr Exchange toldBy(const char* textKey) const {
        Exchange told = *this;
        told.unsaid = textKey;
        return told;
    }

    /// The key of the answer; a request that has none keeps the usual one, under which a failure is told.
    Command reply;
    /// The key of the text for a refusal without words, or null when such a refusal goes unsaid.
    const char* unsaid = nullptr;
};

/// A frame that comes unasked, or answers a request that this side does not make.
template <class PushMessage>
struct Push : Command {
    using Message = PushMessage;

    constexpr Push(uint8_t main, uint8_t sub) : Command(main, sub) {}
};

/// The reason for which the server refused, as its reply says; nothing when the reply does not refuse. A refusal
/// that gives no reason is an empty string.
template <class In, class Out, Refusal where>
std::optional<std::string> refusalIn(const Exchange<In, Out, where>&, const Out& reply) {
    bool refused = false;
    if constexpr (where == Refusal::Result) refused = !reply.result();
    if constexpr (where == Refusal::Code) refused = reply.result() != 0;
    if constexpr (where == Refusal::Msg) refused = !reply.msg().empty();
    if constexpr (where == Refusal::Amount) refused = AmountIn<Out>::of(reply) < 1;
    if (!refused) return std::nullopt;
    if constexpr (requires { reply.msg(); }) return std::string(reply.msg());
    if constexpr (requires { reply.errmsg(); }) return std::string(reply.errmsg());
    if constexpr (requires { reply.tip(); }) return std::string(reply.tip());
    return std::string();
}

}  // namespace qan
