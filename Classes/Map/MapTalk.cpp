/*
 * Plays a story action by action: showNextTalk takes the next one from m_story and lets a talker
 * speak, enter or leave. After an entry or exit a timer brings it round again, while after a
 * spoken line it waits for the dialog's callback. When the actions run out, or a talker who should
 * enter or leave is unknown, `end` removes the node and reports through m_onEnd.
 */
#include "Map/MapTalk.h"

#include "Data/QNDataManager.h"
#include "Guide/TalkDialog.h"
#include "Localize/Text.h"
#include "Map/MapWorld.h"
#include "PBPlayer.pb.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNRootDialog.h"
#include "UI/ScreenPoint.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kHeroFigure = -1;
constexpr int kCompanionPosture = 0;

bool isPlayerFemale() {
    return playerData().snapshot().gender() == GENDER_FEMALE;
}

QNNPCNode* createFigure(const TalkerData& talker) {
    const int gender = playerData().snapshot().gender();
    // The companion has the other gender than the player: 0 gives 1, and 1 gives 0.
    if (talker.id() == kTalkerCompanion) return create<QNNPCNode>(kCompanionPosture, (gender + 1) % 2);
    if (talker.ccbid() == kHeroFigure) return create<QNNPCNode>(playerData().getCurrentPosture(), gender);
    return create<QNNPCNode>(talker.ccbid());
}

void turn(QNNPCNode* figure, TalkDirection direction) {
    if (figure && direction == TALK_DIRECTION_LEFT) figure->turnLeft();
    if (figure && direction == TALK_DIRECTION_RIGHT) figure->turnRight();
}

}  // namespace

MapTalk::MapTalk(MapWorld& world, TalkStory story, int eventGrid, Ending onEnd)
    : m_world(world), m_story(std::move(story)), m_eventGrid(eventGrid), m_onEnd(std::move(onEnd)) {}

bool MapTalk::init() {
    nameTalkers();
    // Put off to a timer because the node has no parent yet during init, and showNextTalk needs to
    // find the running screen above it.
    continueNextFrame();
    return true;
}

void MapTalk::nameTalkers() {
    for (TalkerData& talker : *m_story.mutable_talkers()) {
        if (talker.id() != kTalkerCompanion) continue;
        talker.set_name(text(isPlayerFemale() ? "Common.MaleName" : "Common.FemaleName"));
    }
    // A story may bring its own hero. Otherwise one is added, whose kHeroFigure makes createFigure
    // use the player's posture.
    if (getTalker(m_story.talkers(), kTalkerHero)) return;
    TalkerData& hero = *m_story.add_talkers();
    hero.set_id(kTalkerHero);
    hero.set_name(playerData().snapshot().name());
    hero.set_ccbid(kHeroFigure);
}

void MapTalk::continueNextFrame() {
    runAfter(0, [this] { showNextTalk(); });
}

bool MapTalk::isOnRunningScreen() const {
    const Node* screen = runningScreen();
    for (const Node* node = this; node; node = node->parent()) {
        if (node == screen) return true;
    }
    return false;
}

void MapTalk::showNextTalk() {
    // The map may still be drawn for a frame after the player has left it for another screen, which would be left with
    // a talk that no one ends. The story goes on if the map comes back.
    if (!isOnRunningScreen()) return continueNextFrame();
    if (m_dialog) m_dialog->hide();
    m_dialog = nullptr;
    // Tested before the index is used, so a story without actions ends at once as fully told.
    if (m_nextAction == m_story.actions_size()) return end(true);

    const TalkerAction& action = m_story.actions(m_nextAction++);
    const TalkerData* talker = getTalker(m_story.talkers(), action.talkerid());
    // Comes before the null check because a line may be spoken without a known talker, whereas
    // entering and leaving need the talker's place.
    if (action.action() == TALKER_SPEAK) return speak(action, talker);
    if (!talker) {
        showWarningDialog(text("Common.DataConfigError"));
        return end(false);
    }
    if (action.action() == TALKER_ENTER) {
        enter(action, *talker);
    } else {
        m_world.clearPlace(talker->gridno());
    }
    continueNextFrame();
}

void MapTalk::speak(const TalkerAction& action, const TalkerData* talker) {
    std::optional<int> gridNo;
    if (talker) gridNo = talker->gridno();
    // The hero and the event have fixed places, which override the one in the talker's data.
    if (action.talkerid() == kTalkerHero) gridNo = kStartGrid;
    if (action.talkerid() == kTalkerEvent) gridNo = m_eventGrid;
    if (gridNo) turn(m_world.getGridNPC(*gridNo), action.direction());

    // A voice from nowhere is heard in the middle.
    const std::optional<Vec2> point = gridNo ? m_world.getGridPosition(*gridNo) : std::nullopt;
    m_dialog = showTalkDialog(action, talker, point.value_or(VQXGetScreenPoint(0, 0, kAlignCenter)));
    // Without a dialog no callback would come, so the story moves on by itself.
    if (!m_dialog) return continueNextFrame();
    // The dialog may call back after the talk has been destroyed or taken off the map, and then
    // nothing happens.
    m_dialog->setEventCallback([self = WeakPtr<MapTalk>(this)] {
        if (self && self->parent()) self->showNextTalk();
    });
}

void MapTalk::enter(const TalkerAction& action, const TalkerData& talker) {
    QNNPCNode* figure = createFigure(talker);
    m_world.placeFigure(talker.gridno(), figure);
    turn(figure, action.direction());
}

void MapTalk::end(bool toldToTheEnd) {
    removeFromParent();
    m_onEnd(toldToTheEnd);
}

}  // namespace qan
