// What a client asks before it has chosen a world: versions, its account and the list of worlds.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "PBAccountCenter.pb.h"
#include "PBVersion.pb.h"
#include "game/Call.h"
#include "game/ReplyMemory.h"
#include "rules/Rules.h"
#include "rules/Worlds.h"
#include "transport/ByteWriter.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kLoggedIn = 0;
constexpr int kRefused = 1;
constexpr std::size_t kLongestAccountName = 256;

Reply<MsgVersionCheckResponse> checkVersion(Call& call, const MsgVersionCheckRequest& request) {
    const std::optional<Conditions::Update>& update = call.realm().conditions.update;
    MsgVersionCheckResponse reply;
    reply.set_clientversion(request.clientversion());
    reply.set_resversion(request.resversion());
    if (update && std::strtol(request.resversion().c_str(), nullptr, 10) < update->resourceVersion) {
        reply.set_resstate(RES_UPDATE);
        reply.set_resversion(std::to_string(update->resourceVersion));
        reply.set_resdownloadlink(update->link);
    }
    return reply;
}

/// Null when the peer has opened as many accounts as it may for now.
const Account* findOrOpenAccount(Call& call, const std::string& name) {
    if (const Account* found = call.save().accountNamed(name)) return found;
    if (!call.realm().newAccounts.take(call.session().peer, call.session().connection)) return nullptr;
    std::random_device entropy;
    return &call.save().addAccount(name,
                                   fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
}

/// The launch that logs in under this serial has sent nothing that could be confused with the replies kept from
/// earlier launches under it and after.
void forgetEarlierLaunches(Call& call, const Account& account) {
    // Most often there is nothing to forget, and the save tells so without reading a role.
    for (const int id : call.save().rolesKeepingFrom(account.id(), call.serial())) {
        if (Role* role = call.save().role(id)) replyMemory::forgetFrom(*role, call.serial());
    }
}

/// Accounts have no passwords here: a user name, or else a device, opens one on first use.
Reply<MsgLoginResponse> logIntoAccount(Call& call, const MsgLoginRequest& request) {
    const std::string name = request.username().empty() ? "device:" + request.mid() : "user:" + request.username();
    std::optional<std::string> refusal = call.realm().conditions.accountRefusal;
    if (name.size() > kLongestAccountName) refusal = "That account name is too long.";

    const Account* found = refusal ? nullptr : findOrOpenAccount(call, name);
    if (!refusal && !found) refusal = "Too many new accounts come from your address. Please try again in a while.";

    MsgLoginResponse reply;
    reply.set_code(refusal ? kRefused : kLoggedIn);
    if (refusal) {
        reply.set_msg(*refusal);
        return reply;
    }

    const Account& account = *found;
    forgetEarlierLaunches(call, account);
    reply.set_id(account.id());
    reply.set_msg(account.login_key());
    *reply.mutable_serveridlist() = account.worlds();
    if (const auto& ready = call.realm().conditions.readyRole; ready && account.worlds().empty()) {
        reply.add_serveridlist(ready->world);
    }
    // The client replaces what it remembers by these.
    reply.set_username(request.username());
    reply.set_password(request.password());
    reply.set_authkey(request.authkey());
    return reply;
}

/// Not a message, but six arrays, each behind its length.
Reply<std::string> listWorlds(Call& call, const NoPayload&) {
    const Conditions& conditions = call.realm().conditions;
    const std::span worlds(kWorlds.data(), conditions.listWorlds ? kWorlds.size() : 0);
    const auto isClosed = [&](const World& world) { return conditions.closedWorlds.contains(world.id); };

    ByteWriter list;
    list.u8(worlds.size());
    for (const World& world : worlds) list.text(world.name);
    list.u32(worlds.size());
    for (std::size_t number = 1; number <= worlds.size(); ++number) list.u32(number);
    list.u32(worlds.size());
    for (const World& world : worlds) list.u32(world.id);
    list.u32(worlds.size());
    for (const World& world : worlds) list.u32(isClosed(world));
    list.u8(worlds.size());
    for (const World& world : worlds) list.text(isClosed(world) ? conditions.closedWorlds.at(world.id) : "");
    list.u32(worlds.size());
    for (const World& world : worlds) list.u8(isClosed(world));
    return list.bytes();
}

}  // namespace

void addEntryRules(RuleTable& rules) {
    rules.add(kVersionCheck, checkVersion, Access::Stateless);
    rules.add(kAccountLogin, logIntoAccount, Access::Anyone);
    rules.add(kServerList, listWorlds, Access::Stateless);
}

}  // namespace qan::server
