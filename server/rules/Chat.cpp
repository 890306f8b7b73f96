// The chat and the mail. A line comes back to its sender as a push, which is all that the client shows; a private line
// carries both names and both players' ids. The mail lives in the role: mails to read and delete, and prizes to take.

#include <algorithm>

#include "PBChange.pb.h"
#include "PBChat.pb.h"
#include "game/Call.h"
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

void pushPrizes(Call& call, const MailState& mail) {
    SyncPrizeListPush list;
    for (const MailPrize& prize : mail.prizes()) {
        PBPlayerPrize& line = *list.add_prizelist();
        line.set_type(kResourcePrize);
        line.set_title(prize.title());
        line.set_desc(prize.desc());
    }
    call.push(kPrizeListPush, list);
}

void deliverMail(Call& call) {
    Player player = call.player();
    const MailState& mail = mailOf(player);
    for (const MsgChatPush& line : mail.mails()) call.push(kChatPush, line);
    pushPrizes(call, mail);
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
    pushPrizes(call, mail);
    MsgPlayerPrizeGetResponse reply;
    reply.set_msg(prize.title());
    return reply;
}

/// A new role finds a letter of welcome, a notice of the game that cannot be deleted, and a gift.
void welcome(Call& call) {
    Player player = call.player();
    MailState& mail = mailOf(player);
    const auto addMail = [&mail](int id, const std::string& text) {
        MsgChatPush& line = *mail.add_mails();
        line.set_dest(MSG_TYPE_MAIL);
        line.set_srcname("System");
        line.set_mailid(id);
        line.set_msg(text);
    };
    addMail(-1, "Welcome to the town! Tap a name in the chat to see that player's team, or to talk to them alone.");
    mail.set_last_mail_id(1);
    addMail(1, "Your first gift waits on the Prizes page. Take it before your first trip to the map!");
    MailPrize& gift = *mail.add_prizes();
    gift.set_title("A gift of welcome");
    gift.set_desc("5000 coins and 50 diamonds to start with.");
    gift.set_money(5000);
    gift.set_diamonds(50);
}

}  // namespace

void addChatRules(RuleTable& rules) {
    rules.add(kSendChat, sendLine);
    rules.add(kDeleteMail, deleteMail);
    rules.add(kPlayerPrizeGet, takePrize);
    rules.on(Moment::RoleCreated, welcome);
    rules.on(Moment::LoggedIn, deliverMail);
}

}  // namespace qan::server
