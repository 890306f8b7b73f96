/*
 * Turns the server's notices, dialogs, payment results and chat lines into screen calls, chat
 * entries and events. A push may stand in place of a reply, so handlers here also settle the
 * request behind it, by its serial: they fail it, or for a confirmation keep it open until the
 * player chooses. They also switch the sound of gains back on, which a waiting screen may have
 * muted.
 */
#include "Net/Services/NoticeServices.h"

#include "Analytics/QNTDManager.h"
#include "Data/QNDataEvents.h"
#include "Localize/DialogTitles.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/XSocketThread.h"
#include "QNFeatureHooks.h"
#include "QNScreenHooks.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

namespace qan {

using namespace protocol;

namespace {

// Counts bytes, not characters. With three-byte UTF-8 characters, three of them (9 bytes) still
// fit the passing line, while four (12 bytes) open a notice.
constexpr size_t kLongestToastBytes = 10;

void showInfo(const std::string& message) {
    if (message.size() > kLongestToastBytes) {
        screenHooks().showNotice(message, kNotifyInfo);
    } else if (!message.empty()) {
        screenHooks().showNoticeLine(message);
    }
}

void showProblem(const std::string& message, const char* titleKey) {
    if (!message.empty()) screenHooks().showNotice(message, titleKey);
}

// A serial of zero or less stands for no request, so callers may pass on what a push carries
// without checking it.
void failRequest(int32_t serial) {
    if (serial > 0) QNSegmentDispatchCenter::sharedInstance().cancelSerialEvent(serial);
}

/// A screen mutes the gains while it waits for a reply; a notice in place of that reply must not leave them muted.
void unmuteGains() {
    playerData().setPlayObtainSound(true);
}

// Builds a new request from the command number and the parameters in the push. With serial 7 and
// `cancellast` unset it goes out as 7. With `cancellast` set it goes out as 0, because `apply` has
// already failed request 7.
void onDialogOK(const MsgDialogPush& confirmation) {
    QNSegment segment =
        QNSegmentDispatchCenter::sharedInstance().makeSegment(Command(Key::fromNumber(confirmation.protocol())));
    segment.output().writeData(confirmation.params());
    // Under the first request's serial, the reply reaches the callback that still waits for it.
    const int32_t serial = confirmation.cancellast() ? 0 : std::max(confirmation.ptlserial(), 0);
    // If the sending cannot start, no reply will come, so the waiting request is failed here. For
    // serial 0 this does nothing.
    if (!XSocketThread::getInst().sendInNewThread(std::move(segment), serial)) failRequest(serial);
}

void onDialogCancel(const MsgDialogPush& confirmation) {
    failRequest(confirmation.ptlserial());
    unmuteGains();
}

void askToConfirm(const MsgDialogPush& push) {
    log::debug("dialog serial = {}", push.ptlserial());
    // The player may take longer to decide than a request may wait.
    XSocketThread::getInst().removePending(push.ptlserial());
    // Each button holds its own copy of the push, since the player may answer long after the
    // message is gone.
    screenHooks().showConfirmDialog(
        push.msg(), [push] { onDialogOK(push); }, [push] { onDialogCancel(push); });
}

void onVipOK() {
    screenHooks().showVipPage();
}

void gotoCharge() {
    screenHooks().gotoChargeUI();
}

}  // namespace

void QNNotifyService::apply(const MsgNotify& notice) {
    if (notice.msg().empty()) return;
    switch (notice.type()) {
        case NOTIFY_INFO: showInfo(notice.msg()); break;
        case NOTIFY_WARNING: showProblem(notice.msg(), kNotifyWarn); break;
        case NOTIFY_ERROR: showProblem(notice.msg(), kNotifyError); break;
        case NOTIFY_RELOGIN: NotificationCenter::sharedInstance().post(kReloginPushEvent); break;
    }
    unmuteGains();
}

// The loading sign goes before the push is read, so it is gone whatever the dialog turns out to
// hold.
RefPtr<Ref> QNDialogService::handleSegment(QNSegment& segment) {
    screenHooks().hideNetworkLoading();
    return QNPushService::handleSegment(segment);
}

void QNDialogService::apply(const MsgDialogPush& push) {
    // These dialogs never resume the request, so its caller is released before anything is shown.
    if (push.cancellast() || push.type() == DIALOG_VIP) failRequest(push.ptlserial());
    switch (push.type()) {
        case DIALOG_INFO: showInfo(push.msg()); break;
        case DIALOG_WARNING: showProblem(push.msg(), kNotifyWarn); break;
        case DIALOG_ERROR: showProblem(push.msg(), kNotifyError); break;
        case DIALOG_CONFIRM: askToConfirm(push); break;
        case DIALOG_VIP: screenHooks().showConfirmDialog(push.msg(), onVipOK, {}); break;
    }
    // A confirmation leaves the gains muted, as its request may still go ahead. Cancel unmutes
    // them.
    if (push.type() != DIALOG_CONFIRM) unmuteGains();
}

RefPtr<Ref> QNNotEnoughDiamondService::handleSegment(QNSegment& segment) {
    // The serial comes from the segment itself, and the payload is not read.
    failRequest(segment.serial());
    screenHooks().showConfirmDialog(text("Notify.NoDiamondWarning"), gotoCharge, {});
    return nullptr;
}

void QNChargeResultService::apply(const MsgChargeResultNotify& result) {
    // A failed payment stops here, so the analytics hear of successful ones only.
    if (!result.result()) {
        screenHooks().showWarningDialog(result.msg());
        return;
    }
    // Good news, under a title of its own rather than a warning's.
    screenHooks().showDialog(text("Common.ChargeSucess", result.chargeamount()), "Common.ChargeSucessTitle");
    QNTDManager::sharedInstance().onChargeSuccess(result.orderid());
}

void QNChatMessageService::apply(const MsgChatPush& line) {
    QNChatLog& chat = playerData().chatLog();
    // `dest` holds either one of these kinds or a receiver's player id, and a value that matches
    // no kind falls to the default.
    switch (line.dest()) {
        case MSG_TYPE_MAIL: playerData().addNewMessage(line); break;
        case MSG_TYPE_NOTICE_AND_REFRESH:
            screenHooks().addRollMessage(line.msg());
            NotificationCenter::sharedInstance().post(kUIMessageChanged);
            break;
        case MSG_TYPE_NOTICE: screenHooks().addRollMessage(line.msg()); break;
        case MSG_TYPE_SYSTEM:
            chat.receive({.channel = kChatSystem, .name = line.srcname(), .text = line.msg()});
            screenHooks().addRollMessage(line.msg());
            break;
        case MSG_TYPE_WORLD:
            chat.receive(
                {.channel = kChatWorld, .name = line.srcname(), .text = line.msg(), .playerId = line.infoid()});
            break;
        // The private channel's own lines name their sender alone.
        case MSG_TYPE_PRIVATE_CHANNEL:
            chat.receive({.channel = kChatPrivate, .name = line.srcname(), .text = line.msg()});
            break;
        default: {
            // Private lines, and those of the guild, which reach the player as private ones. `src` is the sender's
            // player id, and `dest` the receiver's.
            const bool mine = playerData().hasSnapshot() && line.srcname() == playerData().snapshot().name();
            // `playerId` is the other party's on both sides. When player 5 writes to player 9, the
            // sender's own copy keeps 9 and the receiver's keeps 5. Before the snapshot there is
            // no name to compare, so a line counts as received.
            chat.receive({.channel = kChatPrivate,
                          .name = line.srcname(),
                          .receiver = line.destname(),
                          .text = line.msg(),
                          .playerId = mine ? line.dest() : line.src(),
                          .mine = mine});
        }
    }
}

}  // namespace qan
