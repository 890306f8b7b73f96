// Gift codes: each of a few codes gives its prize once to each role that types it. The codes that a role has taken
// are the world's, in its table.

#include <algorithm>
#include <array>
#include <string_view>

#include "PBActivity.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// The longest code that the client sends, in bytes.
constexpr std::size_t kLongestCode = 8;

struct GiftCode {
    std::string_view code;
    int prizeId;
    Prize prize;
    std::string_view told;
};

constexpr std::array kCodes = {
    GiftCode{"WELCOME", 1, Prize::money(5000), "The code gives you 5000 coins."},
    GiftCode{"GODDESS", 2, Prize::diamonds(50), "The code gives you 50 diamonds."},
    GiftCode{"PETPAL", 3, Prize::power(20), "The code gives you 20 stamina."},
};

Reply<MsgExchangeCodeResponse> exchange(Call& call, const MsgExchangeCodeRequest& request) {
    if (!call.player().isOpen(Function::Activity)) return call.refuse("The activities are closed.");
    MsgExchangeCodeResponse reply;
    reply.set_result(false);
    const auto* found = std::ranges::find(kCodes, std::string_view(request.code()), &GiftCode::code);
    if (request.code().size() > kLongestCode || found == kCodes.end()) {
        reply.set_msg("That code is not valid.");
        return reply;
    }
    Player player = call.player();
    if (!call.tables().takeCode(request.code(), player.snapshot().id(), call.now())) {
        reply.set_msg("You have used this code already.");
        return reply;
    }
    player.grant(found->prize);
    reply.set_result(true);
    reply.set_prizeid(found->prizeId);
    reply.set_msg(std::string(found->told));
    return reply;
}

}  // namespace

void addExchangeCodeRules(RuleTable& rules) {
    rules.add(kExchangeCode, exchange);
}

}  // namespace qan::server
