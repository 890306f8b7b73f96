#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Save.pb.h"
#include "transport/Message.h"

namespace qan::server {

/// The replies to a role's latest requests that changed something, kept in the role itself, and so saved in the same
/// transaction as what they changed. A client that has heard nothing sends a request again under the same serial,
/// perhaps on a new connection or after the server has started again; it then gets the same reply and no second
/// effect. Of a request it keeps only what tells it again; of the replies, the latest within a budget, and always the
/// very latest. The client keeps every request that it has had no reply to, and sends them all again in order; of
/// those whose replies have been forgotten, the role keeps the latest serial, so that they are known for repeats.
namespace replyMemory {

/// Several times what a player can leave unanswered while the link is lost, by tapping as the screens let them.
inline constexpr std::size_t kKept = 128;
inline constexpr std::size_t kKeptBytes = 128 << 10;

std::optional<Response> find(const Role& role, const Request& request);
/// A request sent before, whose reply is no longer kept: it may have had its effect already.
bool isForgotten(const Role& role, const Request& request);
void remember(Role& role, const Request& request, const Response& reply);
/// A new launch of the client numbers its requests from 1 again, and its account login comes before any of them:
/// what was kept under that serial or later came before, from an earlier launch.
void forgetFrom(Role& role, std::int32_t serial);

}  // namespace replyMemory
}  // namespace qan::server
