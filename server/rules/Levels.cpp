// The campaign's list of levels, which every login asks for.

#include "PBLevel.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

constexpr Key kLevelList{85, 1};

Reply<protocol::MsgLevelListResponse> listLevels(Call&, const protocol::MsgLevelListRequest&) {
    return protocol::MsgLevelListResponse();
}

}  // namespace

void addLevelRules(RuleTable& rules) {
    rules.add(kLevelList, listLevels);
}

}  // namespace qan::server
