/*
 * Collects a request's frames in order, and `take` puts the reply among them.
 */
#include "game/Outbox.h"

#include <utility>

#include "Commands.h"
#include "PBNotify.pb.h"

namespace qan::server {

Response notice(NoticeKind kind, const std::string& text) {
    protocol::MsgNotify message;
    message.set_type(static_cast<protocol::NotifyType>(kind));
    message.set_msg(text);
    return {kNotifyPush, message.SerializeAsString()};
}

protocol::PBSyncChange& Outbox::change() {
    return m_change ? *m_change : m_change.emplace();
}

void Outbox::endChange() {
    if (m_change) m_frames.push_back({kSyncChangePush, m_change->SerializeAsString()});
    m_change.reset();
}

// Changes made before this push must reach the client before it.
void Outbox::push(Key key, const google::protobuf::MessageLite& message) {
    endChange();
    m_frames.push_back({key, message.SerializeAsString()});
}

// The first call fixes the place; later ones do not move it.
void Outbox::followReply() {
    endChange();
    if (!m_replyPlace) m_replyPlace = m_frames.size();
}

void Outbox::clear() {
    m_change.reset();
    m_frames.clear();
    m_replyPlace.reset();
}

// With two frames, then `followReply`, then a third, the place is 2 and the reply goes out third
// of four. Without an earlier `followReply` it comes last.
std::vector<Response> Outbox::take(const std::optional<Response>& reply) {
    followReply();
    if (reply) m_frames.insert(m_frames.begin() + *m_replyPlace, *reply);
    m_replyPlace.reset();
    return std::exchange(m_frames, {});
}

}  // namespace qan::server
