#pragma once

#include <optional>
#include <vector>

#include "PBChange.pb.h"
#include "game/Conditions.h"
#include "transport/Message.h"

namespace qan::server {

Response notice(NoticeKind kind, const std::string& text);

/// The frames that one request causes, in order. Changes of the player gather in one state-change push until something
/// else is pushed. The reply comes last, so that its callback sees the new state, unless `followReply` says otherwise.
class Outbox {
public:
    /// The state-change push being gathered.
    protocol::PBSyncChange& change();
    /// Ends the push being gathered; later changes start another.
    void endChange();

    void push(Key key, const google::protobuf::MessageLite& message);
    /// Whatever is pushed or changed from now on goes out after the reply.
    void followReply();
    bool followsReply() const { return m_replyPlace.has_value(); }
    void clear();

    /// Gives up everything, with the reply in its place.
    std::vector<Response> take(const std::optional<Response>& reply);

private:
    std::optional<protocol::PBSyncChange> m_change;
    std::vector<Response> m_frames;
    std::optional<std::size_t> m_replyPlace;
};

}  // namespace qan::server
