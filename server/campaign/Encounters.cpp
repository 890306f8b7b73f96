/*
 * Turns an event of the campaign into what the map, the talks and the battle need. gridOf
 * describes its place on the map, storyOf scripts the lines of one moment, and foesOf raises the
 * army that guards it. Lines spoken during a fight go into that army through addGreetings, which
 * therefore has to run after foesOf.
 */
#include "campaign/Encounters.h"

#include <algorithm>
#include <array>

namespace qan::server {
namespace {

using namespace protocol;
using Moment = Event::Line::Moment;

/// What the map draws on a grid.
enum class Marker { Coins = 0, Foe = 10, Experience = 11, None = 14 };

// Also the figure that marks a line as the hero's.
constexpr int kHeroTalker = -1;
constexpr int kFoeTalker = -2;

/// The leader stands in the middle, behind the first of its followers.
constexpr std::array kFoeSlots = {5, 1, 3, 7, 9};

/// What an ordinary monster gains when it is the boss.
constexpr int kBossHealthPercent = 200;
constexpr int kBossAttackPercent = 40;

Marker markerOf(Event::Kind kind) {
    switch (kind) {
        case Event::Kind::Coins:
        case Event::Kind::Secret: return Marker::Coins;
        case Event::Kind::Lesson: return Marker::Experience;
        case Event::Kind::Fight:
        case Event::Kind::Boss: return Marker::Foe;
        case Event::Kind::Talk:
        case Event::Kind::Chest: break;
    }
    return Marker::None;
}

TalkerAction& addAction(TalkStory& story, int talkerId, TalkerActionType type) {
    TalkerAction& action = *story.add_actions();
    action.set_talkerid(talkerId);
    action.set_action(type);
    return action;
}

/// Lists the speaker at its first line. A foe already stands on the map; anybody else comes in.
int talkerOf(TalkStory& story, const Event& event, const Event::Line& line) {
    if (line.figure == kHeroTalker) return kHeroTalker;
    // In a battle all speakers but the hero share one id, so the first of them gives the name and
    // figure for the rest.
    const int id = event.isBattle() ? kFoeTalker : line.figure;
    if (std::ranges::find(story.talkers(), id, &TalkerData::id) != story.talkers().end()) return id;

    TalkerData& talker = *story.add_talkers();
    talker.set_id(id);
    talker.set_name(line.speaker);
    talker.set_ccbid(line.figure);
    talker.set_gridno(event.isBattle() ? event.grid : event.seat);
    // Added before the caller adds the speech, so the visitor comes in before it speaks.
    if (!event.isBattle()) addAction(story, id, TALKER_ENTER).set_direction(TALK_DIRECTION_LEFT);
    return id;
}

}  // namespace

GridData gridOf(const Event& event) {
    GridData grid;
    grid.set_number(event.grid);
    grid.set_eventid(event.grid);
    grid.set_droptype(static_cast<int>(markerOf(event.kind)));
    grid.set_dropdatacount(event.amount);
    // A battle must list at least one foe, as front needs an element.
    if (event.isBattle()) grid.set_iconid(event.foes.front());
    grid.set_hide(event.kind == Event::Kind::Secret);
    grid.set_block(event.kind == Event::Kind::Talk);
    grid.set_boss(event.kind == Event::Kind::Boss);
    grid.set_end(event.kind == Event::Kind::Chest);
    return grid;
}

TalkStory storyOf(const Event& event, Moment moment) {
    TalkStory story;
    for (const Event::Line& line : event.lines) {
        if (line.moment != moment) continue;
        const int talker = talkerOf(story, event, line);
        TalkerAction& speech = addAction(story, talker, TALKER_SPEAK);
        speech.set_type(static_cast<TalkContentType>(line.style));
        speech.set_sentence(line.text);
        speech.set_position(talker == kHeroTalker ? TALK_POSITION_LEFT : TALK_POSITION_RIGHT);
        // Visitors stand to the hero's right.
        if (talker == kHeroTalker && !event.isBattle()) speech.set_direction(TALK_DIRECTION_RIGHT);
    }
    // Without lines for this moment the story stays blank, without even an id.
    if (story.actions().empty()) return story;

    story.set_id(event.grid);
    story.set_talktype(moment == Moment::After ? TALK_AFTER_FIGHT : TALK_BEFORE_FIGHT);
    if (!event.isBattle()) {
        // The hero is never listed among the talkers, so only the visitors leave.
        for (const TalkerData& visitor : story.talkers()) addAction(story, visitor.id(), TALKER_LEAVE);
    }
    return story;
}

Army foesOf(const Stage& stage, const Event& event, const BattleData& data) {
    Army army;
    // The slot follows from the fighters added so far, so an unknown monster leaves no gap and the
    // next one takes its slot, even the leader's. A sixth fighter would make at throw.
    for (const int id : event.foes) {
        const Monster* monster = data.monster(id);
        if (monster)
            army.fighters.push_back(wildFighter(*monster, stage.level, kFoeSlots.at(army.fighters.size()), data));
    }
    if (event.kind == Event::Kind::Boss && !army.fighters.empty() && !army.fighters.front().look.isboss()) {
        Fighter& leader = army.fighters.front();
        leader.look.set_isboss(true);
        // The percentage comes on top of the value: 200 turns 1000 hp into 3000, and 40 turns an
        // attack of 50 into 70. A leader that is already a boss is left alone.
        leader.raise(Attribute::Hp, kBossHealthPercent);
        leader.raise(leader.usesMagic ? Attribute::MagicAttack : Attribute::PowerAttack, kBossAttackPercent);
    }
    return army;
}

void addGreetings(Army& foes, const Event& event) {
    for (const Event::Line& line : event.lines) {
        if (line.moment != Moment::During) continue;
        // The first foe with the line's figure says it, and a line that matches none becomes the
        // caption. A later line for the same place replaces the earlier one.
        const auto speaker =
            std::ranges::find(foes.fighters, line.figure, [](const Fighter& foe) { return foe.look.iconid(); });
        (speaker == foes.fighters.end() ? foes.caption : speaker->greeting) = line.text;
    }
}

}  // namespace qan::server
