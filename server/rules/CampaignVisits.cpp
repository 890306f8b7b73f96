// A visit to a stage: entering, its events, leaving and coming back, and the pass at the chest.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include "battle/Simulator.h"
#include "campaign/Encounters.h"
#include "campaign/Loot.h"
#include "campaign/Progress.h"
#include "game/Call.h"
#include "game/LookUp.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;
using When = Event::Line::Moment;

// The value of an event's `guard` when no foe bars the way to it.
constexpr int kNone = -1;
// The type of a prize line whose amount is in `resprize`. The other lines use the number of their
// `Prize::Kind`.
constexpr int kResourceLine = 6;

bool isDone(const Visit& visit, int grid) {
    return std::ranges::count(visit.done(), grid) > 0;
}

/// The client uncovers nothing beyond a foe. Pick-ups do not bar the way: their requests may be lost unnoticed.
bool isReachable(const Visit& visit, const Event& event) {
    // Only the nearest guard is looked at. That is enough for a chain of foes, because `arrive`
    // lets no guard be done before its own guard is.
    return event.guard == kNone || isDone(visit, event.guard);
}

// Begins a visit for the stage's power, or resumes the one under way at no cost. On resuming, the
// events already done are left out of the map.
Reply<MsgEnterInstResponse> enter(Call& call, const MsgEnterOrExitInstRequest& request) {
    const Stage* stage = call.data().campaign().stage(request.levelid(), request.instid());
    if (!stage) return std::nullopt;
    Progress progress(call.player());
    if (!progress.isOpen(*stage)) return call.refuse("Clear the stage before this one first.");

    Visit& visit = progress.visit(*stage);
    const bool resumes = progress.isVisiting(*stage);
    if (!resumes) {
        // Paid before the old visit is wiped, so a role short of power keeps its visit as it was.
        if (!call.player().spend(Purse::Power, stage->power)) {
            return call.refuse(fmt::format("You need {} power to enter this stage.", stage->power));
        }
        // Drops the last visit's events, finds, rounds, defeats and rage. The stage and the mark
        // of being under way must be set after this, or they would be wiped too.
        visit.Clear();
        visit.set_stage(stage->number);
        visit.set_under_way(true);
    }

    // Guides are shown only until the stage has its first star, and the entry guide only while no
    // event of the visit is done.
    const bool isGuided = call.realm().conditions.tutorial && progress.stars(*stage) == 0;
    MsgEnterInstResponse reply;
    reply.set_levelid(stage->levelId());
    reply.set_instid(stage->id());
    reply.set_curgrid(visit.grid());
    if (isGuided && visit.done().empty()) reply.set_enterguideid(stage->guide);
    for (const Event& event : stage->events | std::views::values) {
        if (isDone(visit, event.grid)) continue;
        GridData& grid = *reply.add_grids() = gridOf(event);
        if (isGuided) grid.set_guideid(event.guide);
    }
    return reply;
}

// Leaving does not end the visit: it stays under way, so `enter` can resume it without payment. A
// request for a stage not being visited is ignored.
void leave(Call& call, const MsgEnterOrExitInstRequest& request) {
    const Stage* stage = call.data().campaign().stage(request.levelid(), request.instid());
    Progress progress(call.player());
    if (!stage || !progress.isVisiting(*stage)) return;
    // The client names the grid that the hero was heading for. An event there would be skipped, so that one does not
    // count, and the hero comes back to the last event instead.
    Visit& visit = progress.visit(*stage);
    // If grid 7 holds an event not yet done, the saved grid stays where it was. If grid 7 is empty
    // or its event is done, it becomes the hero's place.
    const bool isPending = stage->events.contains(request.gridno()) && !isDone(visit, request.gridno());
    if (!isPending) visit.set_grid(request.gridno());
}

/// One event of a visit, from the hero's arrival to the reply.
class Arrival {
public:
    Arrival(Call& call, const Stage& stage, const Event& event)
        : m_call(call), m_progress(call.player()), m_stage(stage), m_event(event), m_visit(m_progress.visit(stage)) {}

    // Meant for one call on each object, since the reply is built up in a member. Kinds other than
    // battles and the chest are completed on arrival.
    MsgGridEventResponse run() {
        m_reply.set_result(true);
        if (m_event.isBattle()) {
            battle();
        } else if (m_event.kind == Event::Kind::Chest) {
            pass();
        } else {
            if (m_event.kind == Event::Kind::Talk) *m_reply.mutable_talkbefore() = storyOf(m_event, When::Before);
            complete(Listed::Things);
        }
        return m_reply;
    }

private:
    // Marks the event as done, moves the hero there and hands out the loot. `battle` calls this
    // only after a victory, so a lost fight can be tried again. The loot is returned because
    // `pass` lists the chest's contents in the result.
    Loot complete(Listed listed) {
        m_visit.add_done(m_event.grid);
        m_visit.set_grid(m_event.grid);
        Loot loot;
        loot.gatherGifts(m_call, m_stage, m_event);
        loot.gather(m_call, m_stage, m_event);
        collect(loot, listed);
        return loot;
    }

    // Gives the loot and adds its things to the visit's running list, which the result at the
    // chest shows. The entry's value is a pet's quality, but an item's count.
    void collect(const Loot& loot, Listed listed) {
        give(m_call, m_stage, loot, listed);
        for (const Prize& thing : loot.things) {
            const bool isPet = thing.kind == Prize::Kind::Pet;
            PBAttribute& entry = isPet ? *m_visit.add_pets_found() : *m_visit.add_items_found();
            entry.set_id(thing.dataId);
            entry.set_value(isPet ? thing.quality : thing.count);
        }
    }

    Army foes() const {
        Army army = foesOf(m_stage, m_event, m_call.data().battle());
        for (Fighter& foe : army.fighters) {
            for (const Attribute value : {Attribute::Hp, Attribute::PowerAttack, Attribute::MagicAttack}) {
                // A strength of 100 raises by 0 and leaves the foe as it is; 120 raises by 20, and
                // 80 by -20.
                foe.raise(value, m_call.realm().conditions.foeStrength - 100);
            }
        }
        return army;
    }

    // Rage is carried from one battle of the visit to the next: taken from the visit before the
    // fight and stored after it, even after a defeat.
    void battle() {
        Army team = armyOf(m_call.player().snapshot(), m_call.data());
        team.rage = m_visit.rage();
        Army defenders = foes();
        // A story is told until the stage has been passed, and its beginning not again after a defeat.
        const bool isNew = m_progress.stars(m_stage) == 0;
        // After a defeat at grid 5 the next try there skips the opening. The greetings go into the
        // defenders, so they must be added before the fight is worked out.
        if (isNew && m_visit.beaten_at() != m_event.grid) {
            *m_reply.mutable_talkbefore() = storyOf(m_event, When::Before);
            addGreetings(defenders, m_event);
        }

        const Battle battle = fight(team, defenders, m_call.random(0, std::numeric_limits<int>::max()));
        *m_reply.mutable_battle() = battle.script;
        // Lost fights add their rounds too, and the total counts towards the stars.
        m_visit.set_rounds(m_visit.rounds() + battle.rounds);
        m_visit.set_rage(battle.attackerRage);
        if (!battle.isWon()) {
            m_visit.set_defeats(m_visit.defeats() + 1);
            m_visit.set_beaten_at(m_event.grid);
            return;
        }
        if (isNew) *m_reply.mutable_talkafter() = storyOf(m_event, When::After);
        m_call.player().record(Deed::WinBattle);
        complete(Listed::CoinsAndThings);
    }

    // Where a stage allows 12 rounds, a full visit of 12 without a defeat earns three stars, and
    // one of 13 rounds, or with a defeat, two. Any event left undone makes it one. The chest
    // itself counts as an event, so it must be completed before this is asked.
    int starsEarned() const {
        if (m_visit.done_size() < std::ssize(m_stage.events)) return 1;
        return m_visit.defeats() == 0 && m_visit.rounds() <= m_stage.rounds ? kMostStars : 2;
    }

    // The open stages and the stars are noted before `m_progress.pass` changes them; the
    // differences afterwards decide which star items to give and which openings to announce.
    void pass() {
        const Loot chest = complete(Listed::Nothing);
        const std::vector<const Stage*> openBefore = m_progress.openStages();
        const int starsBefore = m_progress.stars(m_stage);
        m_progress.pass(m_stage, starsEarned());
        m_visit.set_under_way(false);

        Loot starItems;
        // Only newly earned stars pay: going from one star to three takes the first three items
        // and drops the first, leaving the second and third. A repeat without improvement gives
        // none.
        for (const int item :
             m_stage.starItems | std::views::take(m_progress.stars(m_stage)) | std::views::drop(starsBefore)) {
            starItems.things.push_back(Prize::item(item));
        }
        // Must come before `result`, which copies the list of finds, or the star items would be
        // missing from it.
        collect(starItems, Listed::Things);
        *m_reply.mutable_instpass() = result(chest);

        m_call.followReply();
        for (const Stage* stage : m_progress.openStages()) {
            if (std::ranges::count(openBefore, stage) == 0) announceOpening(*stage);
        }
        const Level& level = m_progress.levelOf(m_stage);
        if (!level.chests.empty()) m_call.push(kLevelPrizePush, m_progress.describeChests(level));
    }

    InstPassed result(const Loot& chest) const {
        InstPassed passed;
        // The best so far, because the client keeps whatever it is sent as the stage's stars.
        passed.set_star(m_progress.stars(m_stage));
        passed.set_round(m_visit.rounds());
        passed.set_loose(m_visit.defeats());
        passed.set_eventfound(m_visit.done_size());
        passed.set_eventcount(static_cast<int>(m_stage.events.size()));
        *passed.mutable_headicons() = m_progress.describeStars(m_stage);
        *passed.mutable_gotitems() = m_visit.items_found();
        *passed.mutable_gotpets() = m_visit.pets_found();
        // One star fills the copper list, two the silver and three the gold; the other two stay
        // empty. `at` throws for a star below 1, so the pass must be recorded first.
        const std::array lists = {passed.mutable_copperprize(), passed.mutable_silverprize(),
                                  passed.mutable_goldprize()};
        listContents(chest, *lists.at(passed.star() - 1));
        return passed;
    }

    // The coins make the first line, even when there are none, and each thing follows on a line of
    // its own.
    static void listContents(const Loot& chest, google::protobuf::RepeatedPtrField<PBPlayerPrize>& lines) {
        PBPlayerPrize& coins = *lines.Add();
        coins.set_type(kResourceLine);
        coins.mutable_resprize()->set_money(chest.coins);
        for (const Prize& thing : chest.things) {
            PBPlayerPrize& line = *lines.Add();
            line.set_type(static_cast<int>(thing.kind));
            if (thing.kind == Prize::Kind::Pet) {
                line.mutable_pet()->set_id(thing.dataId);
                line.mutable_pet()->set_quality(thing.quality);
            } else {
                line.mutable_items()->set_id(thing.dataId);
                line.mutable_items()->set_value(thing.count);
            }
        }
    }

    void announceOpening(const Stage& stage) {
        const Level& level = m_progress.levelOf(stage);
        LevelOpen opening;
        opening.set_levelid(level.id);
        opening.set_instid(stage.id());
        opening.set_iselite(level.isSuper);
        // The first stage of a level opens the level itself, so the push then carries the level's
        // description as well.
        opening.set_isnewlevel(stage.id() == 1);
        if (opening.isnewlevel()) *opening.mutable_leveldata() = m_progress.describe(level);
        m_call.push(kLevelOpenPush, opening);
    }

    Call& m_call;
    Progress m_progress;
    const Stage& m_stage;
    const Event& m_event;
    // Bound in the constructor through `m_progress`, which must therefore stay declared above it.
    Visit& m_visit;
    MsgGridEventResponse m_reply;
};

// An unknown stage or event gets no reply. The checks come before an `Arrival` is made, so a
// repeated request for a finished event cannot pay its loot twice.
Reply<MsgGridEventResponse> arrive(Call& call, const MsgGridEventRequest& request) {
    const Stage* stage = call.data().campaign().stage(request.levelid(), request.instid());
    const Event* event = stage ? lookUp(stage->events, request.eventid()) : nullptr;
    if (!event) return std::nullopt;
    Progress progress(call.player());
    const Visit& visit = progress.visit(*stage);
    if (!progress.isVisiting(*stage)) return call.refuse("This adventure is over. Enter the stage again.");
    if (!isReachable(visit, *event)) return call.refuse("A foe still guards the way.");
    // A result of false makes the client take the event off its map.
    if (isDone(visit, event->grid)) return MsgGridEventResponse();
    return Arrival(call, *stage, *event).run();
}

}  // namespace

// `leave` returns nothing, so unlike the other two it has no reply to give the client.
void addCampaignVisitRules(RuleTable& rules) {
    rules.add(kEnterInst, enter);
    rules.add(kGridEvent, arrive);
    rules.add(kExitInst, leave);
}

}  // namespace qan::server
