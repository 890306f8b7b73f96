/*
 * Shows the spoken lines of a replay in a story or subtitle window. Both entry points hand their
 * window to showUntilTouched(), which shows it and passes control back through onClosed once it is
 * touched. When a window cannot be created, onClosed runs at once, so that the replay waiting on
 * it does not stall.
 */
#include "Battle/BattleTalk.h"

#include <fmt/format.h>

#include "Battle/Model/QNBattleUnitModel.h"
#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/QNStoryDialog.h"
#include "UI/Qan/QNSubtitle.h"

namespace qan {
namespace {

void showUntilTouched(QNRootDialog& dialog, std::function<void()> onClosed) {
    dialog.setEventCallback([&dialog, onClosed = std::move(onClosed)] {
        dialog.setEventCallback(nullptr);
        dialog.hide();
        onClosed();
    });
    dialog.show();
}

void introduce(QNStoryDialog& dialog, const QNBattleUnitModel& speaker, const protocol::MsgBattleFrame& frame) {
    // The hero stands for the player and takes the player's name and voice; without a snapshot it
    // falls back on the unit's own name and the common sounds.
    const bool isPlayer = speaker.isHero() && playerData().hasSnapshot();
    const auto& player = playerData().snapshot();
    dialog.setName(isPlayer ? player.name() : speaker.getName());
    dialog.setRoleCCBid(speaker.isHero() ? kSlotHero : speaker.getUnitID());
    dialog.setLeft(speaker.isAttackerSide());
    if (frame.sound().empty()) return;
    // For gender 1 and sound "a" the player's path is sound/dialog/1/1_a, while any other
    // speaker's is sound/dialog/a.
    dialog.setSound(isPlayer ? fmt::format("sound/dialog/{0}/{0}_{1}", player.gender(), frame.sound())
                             : "sound/dialog/" + frame.sound());
    dialog.setSoundLength(frame.soundlength());
}

}  // namespace

void showBattleStory(const protocol::MsgBattleFrame& frame, const QNBattleUnitModel* speaker,
                     std::function<void()> onClosed) {
    auto* dialog = create<QNStoryDialog>();
    if (!dialog) return onClosed();
    dialog->setContent(frame.sentence());
    if (speaker) {
        introduce(*dialog, *speaker, frame);
    } else {
        dialog->setName("???");
    }
    showUntilTouched(*dialog, std::move(onClosed));
}

void showBattleSubtitle(const std::string& sentence, std::function<void()> onClosed) {
    auto* subtitle = create<QNSubtitle>();
    if (!subtitle) return onClosed();
    subtitle->setText(sentence);
    showUntilTouched(*subtitle, std::move(onClosed));
}

}  // namespace qan
