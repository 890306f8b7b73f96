// The chat and the mail. Lines go the world's way: to every role that is on in the world, or to a private line's two
// roles, with both names and both ids. Mail is the world's too, kept in its table for each role: mails to read and
// delete, notices of the game that stay, and prizes to take.

#include <algorithm>
#include <random>

#include "PBChange.pb.h"
#include "PBChat.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "rules/Mail.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// What the client's box lets a player type, Chinese and faces included, with room to spare; the world counts the
/// characters.
constexpr std::size_t kLongestLine = 600;
constexpr std::size_t kLongestName = 48;
/// The prize list's type of a prize of coins and diamonds.
constexpr int kResourcePrize = 6;

/// What the server's players say in the world on some of their turns.
constexpr std::array kWorldLines = {"Anyone up for the arena?", "The meadow is quiet today.", "My pets need more food.",
                                    "Who has seen a boss?",
                                    "\xE6\x9C\x89\xE4\xBA\xBA\xE4\xB8\x80\xE8\xB5\xB7\xE5\x90\x97\xEF\xBC\x9F <#-1,3>"};
/// One turn in this many, a server player speaks.
constexpr int kTalksEvery = 2;

MsgChatPush lineFrom(const Snapshot& sender, const std::string& text) {
    MsgChatPush line;
    line.set_src(sender.id());
    line.set_srcname(sender.name());
    line.set_msg(text);
    line.set_infoid(sender.id());
    line.set_infolevel(sender.level());
    line.set_infogender(sender.gender());
    return line;
}

/// The role of that name among those on in the world and the server's players, who are always there.
const Role* roleNamed(Call& call, const std::string& name) {
    const std::int32_t world = call.session().world;
    std::vector<int> ids = call.realm().online.rolesIn(world);
    ids.insert(ids.end(), call.realm().serverPlayers.begin(), call.realm().serverPlayers.end());
    for (const int id : ids) {
        const Role* role = call.save().role(id);
        if (role && role->world() == world && role->snapshot().name() == name) return role;
    }
    return nullptr;
}

void sendLine(Call& call, const MsgChatRequest& request) {
    const std::string& text = request.msg();
    if (text.empty() || text.size() > kLongestLine) return;
    const Snapshot& sender = call.player().snapshot();
    MsgChatPush line = lineFrom(sender, text);
    switch (request.dstid()) {
        case MSG_TYPE_WORLD:
            line.set_dest(MSG_TYPE_WORLD);
            call.say(Channel::ofWorld(call.session().world), line);
            return;
        case MSG_TYPE_PRIVATE_LINE: {
            if (request.dstname().empty() || request.dstname().size() > kLongestName) return;
            const Role* receiver = roleNamed(call, request.dstname());
            if (!receiver) {
                call.refuse("That player is not on.");
                return;
            }
            line.set_dest(receiver->snapshot().id());
            line.set_destname(receiver->snapshot().name());
            // The sender sees the line as it went, once the receiver has it.
            if (call.sayTo(receiver->snapshot().id(), line)) call.push(kChatPush, line);
            return;
        }
        default: return;  // No guild yet, and the system speaks for itself.
    }
}

/// On some of its turns a server player says a line in its world, as the server's seed, its id and its turn choose.
void talkInTheWorld(Call& call, const Timer& timer) {
    const int id = call.session().roleId;
    if (!call.isServerPlayer(id)) return;
    Player player = call.player();
    const int turn = player.role().server_player().turns();
    std::seed_seq seed{call.realm().seed, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(turn), 29U};
    std::mt19937 chance(seed);
    if (std::uniform_int_distribution(0, kTalksEvery - 1)(chance) != 0) return;
    const auto words = kWorldLines[std::uniform_int_distribution<std::size_t>(0, kWorldLines.size() - 1)(chance)];
    MsgChatPush line = lineFrom(player.snapshot(), words);
    line.set_dest(MSG_TYPE_WORLD);
    call.say(Channel::ofWorld(timer.world), line);
}

// Mail. A mail's body in the table is the line that the client is given, or, for a prize, the prize itself. Its id
// is the table's; a notice of the game goes to the client under the negated id, which the board cannot delete.

MsgChatPush lineOf(const Mail& mail) {
    MsgChatPush line;
    line.ParseFromString(mail.body);
    line.set_dest(MSG_TYPE_MAIL);
    line.set_mailid(static_cast<std::int32_t>(line.mailid() < 0 ? -mail.id : mail.id));
    return line;
}

std::vector<std::pair<Mail, MailPrize>> prizesOf(Call& call, int roleId) {
    std::vector<std::pair<Mail, MailPrize>> prizes;
    for (Mail& mail : call.tables().mailOf(roleId)) {
        MailPrize prize;
        if (mail.prize && prize.ParseFromString(mail.body)) prizes.emplace_back(std::move(mail), std::move(prize));
    }
    return prizes;
}

void pushPrizes(Call& call, int roleId) {
    SyncPrizeListPush list;
    for (const auto& [mail, prize] : prizesOf(call, roleId)) {
        PBPlayerPrize& line = *list.add_prizelist();
        line.set_type(kResourcePrize);
        line.set_title(prize.title());
        line.set_desc(prize.desc());
    }
    if (roleId == call.session().roleId)
        call.push(kPrizeListPush, list);
    else
        call.pushTo(roleId, kPrizeListPush, list);
}

/// The mail kept in the role by earlier saves moves into the world's table, in the order it came, before any mail
/// newer than it.
void carryOverMail(Call& call, int roleId) {
    const Role* role = call.save().role(roleId);
    if (!role || !role->has_mail()) return;
    std::optional<Player> player = roleId == call.session().roleId
                                       ? std::optional<Player>(call.player())
                                       : call.otherPlayer(roleId, Call::Reach::ServerPlayersToo);
    if (!player) return;
    const MailState state = player->role().mail();
    player->role().clear_mail();
    WorldTables tables = call.tables();
    const int most = call.realm().limits.mailPerRole;
    for (MsgChatPush line : state.mails()) {
        line.set_mailid(line.mailid() < 0 ? -1 : 0);
        tables.addMail({.roleId = roleId, .sentAt = call.now(), .body = line.SerializeAsString()}, most);
    }
    for (const MailPrize& prize : state.prizes()) {
        tables.addMail({.roleId = roleId, .sentAt = call.now(), .prize = true, .body = prize.SerializeAsString()},
                       most);
    }
}

/// On coming on: the mail, which is then read.
void greet(Call& call) {
    const int roleId = call.session().roleId;
    carryOverMail(call, roleId);
    WorldTables tables = call.tables();
    bool prizes = false;
    for (const Mail& mail : tables.mailOf(roleId)) {
        prizes = prizes || mail.prize;
        if (mail.prize) continue;
        call.push(kChatPush, lineOf(mail));
        if (!mail.read) tables.markRead(roleId, mail.id);
    }
    if (prizes) pushPrizes(call, roleId);
}

void deleteMail(Call& call, const MsgDeleteMailRequest& request) {
    const int roleId = call.session().roleId;
    WorldTables tables = call.tables();
    const std::optional<Mail> mail = request.mailid() > 0 ? tables.mail(roleId, request.mailid()) : std::nullopt;
    // Neither a notice nor a prize goes this way.
    if (mail && !mail->prize && lineOf(*mail).mailid() > 0) tables.deleteMail(roleId, mail->id);
}

Reply<MsgPlayerPrizeGetResponse> takePrize(Call& call, const MsgPlayerPrizeGetRequest& request) {
    const int roleId = call.session().roleId;
    const auto prizes = prizesOf(call, roleId);
    const int index = request.prizeidx();
    if (index < 0 || index >= std::ssize(prizes)) return call.refuse("This prize has already been taken.");
    const auto& [mail, prize] = prizes[index];
    call.tables().deleteMail(roleId, mail.id);
    Player player = call.player();
    if (prize.money() > 0) player.grant(Prize::money(prize.money()));
    if (prize.diamonds() > 0) player.grant(Prize::diamonds(prize.diamonds()));
    pushPrizes(call, roleId);
    MsgPlayerPrizeGetResponse reply;
    reply.set_msg(prize.title());
    return reply;
}

template <class Thing>
const Thing* findIn(const google::protobuf::RepeatedPtrField<Thing>& things, int identifyId) {
    const auto found = std::ranges::find_if(
        things, [identifyId](const Thing& thing) { return thing.identifyid() == identifyId && identifyId > 0; });
    return found == things.end() ? nullptr : &*found;
}

/// A link in the chat: what the player who shared it has under that id, worn or not. Any role of the asker's world.
Reply<MsgItemViewResponse> viewLink(Call& call, const MsgItemViewRequest& request) {
    const Role* sharer = call.save().role(request.pid());
    if (!sharer || sharer->world() != call.session().world) return call.refuse("That player is not here.");
    const Snapshot& owner = sharer->snapshot();
    const int id = request.dataid();
    MsgItemViewResponse reply;
    reply.set_type(request.type());
    switch (request.type()) {
        case VIEW_ITEM: {
            const ItemData* item = findIn(owner.bagitems(), id);
            if (!item) item = findIn(owner.equips(), id);
            for (const PetData& pet : owner.petdata()) {
                if (!item) item = findIn(pet.equips(), id);
            }
            if (!item) break;
            *reply.mutable_item() = *item;
            return reply;
        }
        case VIEW_FATE: {
            const PBFateData* fate = findIn(owner.fatesinbag(), id);
            if (!fate) fate = findIn(owner.fatesonbody(), id);
            for (const PetData& pet : owner.petdata()) {
                if (!fate) fate = findIn(pet.fatesonbody(), id);
            }
            if (!fate) break;
            *reply.mutable_fate() = *fate;
            return reply;
        }
        case VIEW_PET: {
            const auto pet = std::ranges::find_if(owner.petdata(), [id](const PetData& pet) { return pet.id() == id; });
            if (pet == owner.petdata().end()) break;
            *reply.mutable_pet() = *pet;
            return reply;
        }
    }
    return call.refuse("That is no longer there.");
}

/// Another player's whole record, as the chat's name menu and the leaderboards show it: any role of this world.
Reply<MsgPlayerLoginResponse> lookAtPlayer(Call& call, const MsgLookPlayerRequest& request) {
    const Role* other = call.save().role(request.pid());
    if (!other || other->world() != call.session().world) return call.refuse("That player is not here.");
    return other->snapshot();
}

}  // namespace

bool sendMail(Call& call, int roleId, const std::string& text, bool deletable) {
    MsgChatPush line;
    line.set_msg(text);
    line.set_mailid(deletable ? 0 : -1);
    const Mail mail{.roleId = roleId,
                    .sentAt = call.now(),
                    .read = call.realm().online.isOn(roleId),
                    .body = line.SerializeAsString()};
    WorldTables tables = call.tables();
    if (tables.addMail(mail, call.realm().limits.mailPerRole) == WorldTables::Kept::Full) return false;
    // The newest of the role's mail is this one.
    const Mail kept = tables.mailOf(roleId).back();
    if (roleId == call.session().roleId)
        call.push(kChatPush, lineOf(kept));
    else
        call.pushTo(roleId, kChatPush, lineOf(kept));
    return true;
}

bool sendMailPrize(Call& call, int roleId, const std::string& title, const std::string& description, int money,
                   int diamonds) {
    MailPrize prize;
    prize.set_title(title);
    prize.set_desc(description);
    prize.set_money(money);
    prize.set_diamonds(diamonds);
    carryOverMail(call, roleId);
    const Mail mail{.roleId = roleId, .sentAt = call.now(), .prize = true, .body = prize.SerializeAsString()};
    if (call.tables().addMail(mail, call.realm().limits.mailPerRole) == WorldTables::Kept::Full) return false;
    pushPrizes(call, roleId);
    return true;
}

void addChatRules(RuleTable& rules) {
    rules.add(kSendChat, sendLine);
    rules.add(kDeleteMail, deleteMail);
    rules.add(kPlayerPrizeGet, takePrize);
    rules.add(kItemView, viewLink);
    rules.add(kLookPlayer, lookAtPlayer);
    rules.on(Moment::LoggedIn, greet);
    rules.onTimer(TimerKind::ServerPlayerActs, talkInTheWorld);
}

}  // namespace qan::server
