#include "game/Call.h"

#include "Commands.h"
#include "PBCommon.pb.h"

namespace qan::server {

Player Call::player() {
    // The session's role is held in memory for as long as its player is on.
    return Player(*m_realm.file.role(m_session.roleId), m_realm.data, m_outbox);
}

int Call::random(int low, int high) {
    return std::uniform_int_distribution(low, high)(m_realm.random);
}

std::nullopt_t Call::refuse(const std::string& text) {
    m_refusal = notice(NoticeKind::Info, text);
    m_refusal->serial = m_request.serial;
    return std::nullopt;
}

std::nullopt_t Call::askToConfirm(const std::string& question, const google::protobuf::MessageLite& confirmed) {
    protocol::MsgDialogPush dialog;
    dialog.set_type(protocol::DIALOG_CONFIRM);
    dialog.set_msg(question);
    dialog.set_protocol(m_request.key.main << 8 | m_request.key.sub);
    dialog.set_params(confirmed.SerializeAsString());
    dialog.set_ptlserial(m_request.serial);
    // The frame's own serial stays 0, or the client would take the question for the reply.
    m_refusal = Response{kDialogPush, dialog.SerializeAsString()};
    return std::nullopt;
}

}  // namespace qan::server
