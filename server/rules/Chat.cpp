// The chat and the mail. A line comes back to its sender as a push, which is all that the client shows; a private line
// carries both names and both players' ids. The mail lives in the role: mails to read and delete, and prizes to take.

#include <algorithm>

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

/// What the client's box lets a player type, Chinese and faces included, with room to spare.
constexpr std::size_t kLongestLine = 600;
constexpr std::size_t kLongestName = 48;
/// The prize list's type of a prize of coins and diamonds.
constexpr int kResourcePrize = 6;

MsgChatPush lineFrom(const Snapshot& sender, const std::string& text) {
    MsgChatPush line;
    line.set_src(sender.id());
    line.set_srcname(sender.name());
    line.set_msg(text);
    line.set_infoid(sender.id());
    line.set_infolevel(sender.level());
    return line;
}

void sendLine(Call& call, const MsgChatRequest& request) {
    const std::string& text = request.msg();
    if (text.empty() || text.size() > kLongestLine) return;
    const Snapshot& sender = call.player().snapshot();
    MsgChatPush line = lineFrom(sender, text);
    switch (request.dstid()) {
        case MSG_TYPE_WORLD: line.set_dest(MSG_TYPE_WORLD); break;
        case MSG_TYPE_PRIVATE_LINE:
            if (request.dstname().empty() || request.dstname().size() > kLongestName) return;
            // Until other players share the server, a private line reaches only its sender, to no one's id.
            line.set_dest(0);
            line.set_destname(request.dstname());
            break;
        default: return;  // No guild yet, and the system speaks for itself.
    }
    call.push(kChatPush, line);
}

MailState& mailOf(Player& player) {
    return *player.role().mutable_mail();
}

void pushPrizes(Player& player, const MailState& mail) {
    SyncPrizeListPush list;
    for (const MailPrize& prize : mail.prizes()) {
        PBPlayerPrize& line = *list.add_prizelist();
        line.set_type(kResourcePrize);
        line.set_title(prize.title());
        line.set_desc(prize.desc());
    }
    player.push(kPrizeListPush, list);
}

void deliverMail(Call& call) {
    Player player = call.player();
    const MailState& mail = mailOf(player);
    for (const MsgChatPush& line : mail.mails()) call.push(kChatPush, line);
    if (mail.prizes_size() > 0) pushPrizes(player, mail);
}

void deleteMail(Call& call, const MsgDeleteMailRequest& request) {
    Player player = call.player();
    auto& mails = *mailOf(player).mutable_mails();
    const auto found = std::ranges::find_if(
        mails, [&request](const MsgChatPush& line) { return line.mailid() == request.mailid() && line.mailid() >= 0; });
    if (found != mails.end()) mails.erase(found);
}

Reply<MsgPlayerPrizeGetResponse> takePrize(Call& call, const MsgPlayerPrizeGetRequest& request) {
    Player player = call.player();
    MailState& mail = mailOf(player);
    const int index = request.prizeidx();
    if (index < 0 || index >= mail.prizes_size()) return call.refuse("This prize has already been taken.");
    const MailPrize prize = mail.prizes(index);
    mail.mutable_prizes()->erase(mail.mutable_prizes()->begin() + index);
    if (prize.money() > 0) player.grant(Prize::money(prize.money()));
    if (prize.diamonds() > 0) player.grant(Prize::diamonds(prize.diamonds()));
    pushPrizes(player, mail);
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

/// A link in the chat: what the player who shared it has under that id, worn or not. Until other players share the
/// server, only the player's own things can be looked at.
Reply<MsgItemViewResponse> viewLink(Call& call, const MsgItemViewRequest& request) {
    const Snapshot& owner = call.player().snapshot();
    const int id = request.dataid();
    MsgItemViewResponse reply;
    reply.set_type(request.type());
    if (request.pid() != owner.id()) return call.refuse("That player is not here.");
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
    if (!other || other->world() != call.player().role().world()) return call.refuse("That player is not here.");
    return other->snapshot();
}

}  // namespace

void sendMail(Player& player, const std::string& text, bool deletable) {
    MailState& mail = mailOf(player);
    MsgChatPush& line = *mail.add_mails();
    line.set_dest(MSG_TYPE_MAIL);
    if (deletable) {
        mail.set_last_mail_id(mail.last_mail_id() + 1);
        line.set_mailid(mail.last_mail_id());
    } else {
        mail.set_last_notice_id(mail.last_notice_id() - 1);
        line.set_mailid(mail.last_notice_id());
    }
    line.set_msg(text);
    player.push(kChatPush, line);
}

void sendMailPrize(Player& player, const std::string& title, const std::string& description, int money, int diamonds) {
    MailState& mail = mailOf(player);
    MailPrize& prize = *mail.add_prizes();
    prize.set_title(title);
    prize.set_desc(description);
    prize.set_money(money);
    prize.set_diamonds(diamonds);
    pushPrizes(player, mail);
}

void addChatRules(RuleTable& rules) {
    rules.add(kSendChat, sendLine);
    rules.add(kDeleteMail, deleteMail);
    rules.add(kPlayerPrizeGet, takePrize);
    rules.add(kItemView, viewLink);
    rules.add(kLookPlayer, lookAtPlayer);
    rules.on(Moment::LoggedIn, deliverMail);
}

}  // namespace qan::server
