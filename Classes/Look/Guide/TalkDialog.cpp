/*
 * Turns a line of a map's story or a step of the tutorial into a dialog on the screen. Story
 * actions pass through showTalkDialog, which drops what is no speech, picks the kind of dialog by
 * the action's type and shows it. Tutorial steps go straight to a story box with a voice. Both
 * return the dialog, or null when none was made, so a caller must check before setting its event.
 */
#include "Guide/TalkDialog.h"

#include <fmt/core.h>

#include "Data/QNDataManager.h"
#include "ModelGuide.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "PBTalk.pb.h"
#include "UI/Qan/QNBubbleDialogs.h"
#include "UI/Qan/QNStoryDialog.h"
#include "UI/Qan/QNSubtitle.h"

namespace qan {
namespace {

using namespace protocol;

constexpr char kUnknownSpeaker[] = "???";
constexpr char kVoiceFolder[] = "sound/dialog";

// Gives the companion the gender opposite to the player's. Before the player's snapshot has
// arrived the picture is the girl's, as for a male player.
const char* companionPicture() {
    const bool playerIsFemale = playerData().hasSnapshot() && playerData().snapshot().gender() == GENDER_FEMALE;
    return playerIsFemale ? "petimage/roleImage_man.png" : "petimage/roleImage_girl.png";
}

QNRootDialog* createStoryBox(const TalkerAction& action, const TalkerData* talker) {
    auto* box = create<QNStoryDialog>();
    if (!box) return nullptr;
    box->setContent(action.sentence());
    box->setName(talker ? talker->name() : kUnknownSpeaker);
    // The companion's picture depends on the player, so this test comes before the talker's own
    // ccbid. With no talker and another id, no picture is set.
    if (action.talkerid() == kTalkerCompanion) {
        box->setRoleFilename(companionPicture());
    } else if (talker) {
        box->setRoleCCBid(talker->ccbid());
    }
    box->setLeft(action.position() == TALK_POSITION_LEFT);
    return box;
}

template <class Dialog>
QNRootDialog* createSaying(const std::string& sentence) {
    auto* dialog = create<Dialog>();
    if (dialog) dialog->setText(sentence);
    return dialog;
}

QNRootDialog* createSmiley(int index) {
    auto* dialog = create<QNSmileDialog>();
    if (dialog) dialog->setSmileIndex(index);
    return dialog;
}

QNRootDialog* placed(QNRootDialog* bubble, Vec2 point) {
    if (bubble) bubble->setPosition(point);
    return bubble;
}

// The point matters to the bubbles alone; a story box and a subtitle keep their own place. A type
// without a case here ends as a smiley too.
QNRootDialog* createTalkDialog(const TalkerAction& action, const TalkerData* talker, Vec2 point) {
    switch (action.type()) {
        case TALK_CONTENT_STORY: return createStoryBox(action, talker);
        case TALK_CONTENT_SUBTITLE: return createSaying<QNSubtitle>(action.sentence());
        case TALK_CONTENT_POP: return placed(createSaying<QNPopDialog>(action.sentence()), point);
        case TALK_CONTENT_THOUGHT: return placed(createSaying<QNMindPopDialog>(action.sentence()), point);
        case TALK_CONTENT_SMILEY: break;
    }
    return placed(createSmiley(action.smilieid()), point);
}

bool isSpokenByPlayer(const model::ModelGuideData& step) {
    return step.ccbid() < 0;
}

/// The player's lines are recorded once for each gender.
std::string voiceOf(const model::ModelGuideData& step) {
    // A step without sound must give an empty path, not the bare folder. For the sound "hello"
    // another speaker's path is "sound/dialog/hello", while the player's has the gender as one
    // more folder before "hello".
    if (step.sound().empty()) return {};
    if (!isSpokenByPlayer(step)) return fmt::format("{}/{}", kVoiceFolder, step.sound());
    return fmt::format("{}/{}/{}", kVoiceFolder, playerData().snapshot().gender(), step.sound());
}

}  // namespace

// Searches from the back, so of two talkers with the same id the later one wins. The pointer leads
// into the list and lasts no longer than that entry.
const TalkerData* getTalker(const MessageList<TalkerData>& talkers, int id) {
    const auto last = std::find_if(talkers.rbegin(), talkers.rend(), [id](auto& talker) { return talker.id() == id; });
    return last == talkers.rend() ? nullptr : &*last;
}

QNRootDialog* showTalkDialog(const TalkerAction& action, const TalkerData* talker, Vec2 point) {
    QNRootDialog* dialog = action.action() == TALKER_SPEAK ? createTalkDialog(action, talker, point) : nullptr;
    if (dialog) dialog->show();
    return dialog;
}

QNRootDialog* showGuideTalkDialog(const model::ModelGuideData& step) {
    auto* box = create<QNStoryDialog>();
    if (!box) return nullptr;
    box->setContent(step.sentence());
    box->setName(isSpokenByPlayer(step) ? playerData().snapshot().name() : step.showname());
    // A negative ccbid, which marks the player as the speaker, is passed on unchanged.
    box->setRoleCCBid(step.ccbid());
    box->setSound(voiceOf(step));
    box->setLeft(step.position() == model::ICON_LEFT);
    box->show();
    return box;
}

}  // namespace qan
