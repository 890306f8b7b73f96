/*
 * Reads and updates a role's campaign state, and builds the level list that the client shows from
 * it. The stars kept for each stage number are the base of it all: they decide which stages are
 * open, which chests are ready and which star icons are lit. Visits are kept apart from the stars,
 * one for normal and one for super levels. The describing methods work from the level down to its
 * stages and chests and change nothing.
 */
#include "campaign/Progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "game/LookUp.h"

namespace qan::server {
namespace {

using namespace protocol;

/// A stage is recommended for heroes from the level of its foes to this many above.
constexpr int kLevelSpan = 3;

// The type fills the low 8 bits: level 3 with type 2 gives 770. These keys are saved in the role's
// state, so another layout would forget the chests already taken.
int chestKey(const Level& level, int type) {
    return level.id << 8 | type;
}

// Lists each item once, however many events drop it. Pets and gifts, whose chance is 0, are left
// out.
void listDrops(const Stage& stage, InstData& data) {
    for (const Event& event : stage.events | std::views::values) {
        for (const auto& [prize, chance] : event.drops) {
            const bool isListed = std::ranges::count(data.dropitems(), prize.dataId) > 0;
            if (prize.kind == Prize::Kind::Item && chance > 0 && !isListed) data.add_dropitems(prize.dataId);
        }
    }
}

}  // namespace

int Progress::starsAt(int stageNumber) const {
    const int* stars = lookUp(m_state.stars(), stageNumber);
    return stars ? *stars : 0;
}

int Progress::stars(const Level& level) const {
    int sum = 0;
    for (const Stage& stage : level.stages | std::views::values) sum += stars(stage);
    return sum;
}

// The first stage of a level waits for the stage named by the level's opensAfter, any other for
// the stage numbered just before it. One star there is enough, and a predecessor of 0 means open
// from the start.
bool Progress::isOpen(const Stage& stage) const {
    const int before = stage.id() == 1 ? levelOf(stage).opensAfter : stage.number - 1;
    return before == 0 || starsAt(before) > 0;
}

std::vector<const Stage*> Progress::openStages() const {
    std::vector<const Stage*> open;
    for (const Level& level : campaign().levels() | std::views::values) {
        for (const Stage& stage : level.stages | std::views::values) {
            if (isOpen(stage)) open.push_back(&stage);
        }
    }
    return open;
}

void Progress::pass(const Stage& stage, int earned) {
    // Only the improvement counts: 3 stars after an earlier 2 add 1, while 1 star after 2 adds 0
    // and leaves the better result in place.
    const int newStars = std::max(earned - stars(stage), 0);
    (*m_state.mutable_stars())[stage.number] += newStars;
    m_player.record(levelOf(stage).isSuper ? Deed::PassSuperInstance : Deed::PassInstance, stage.number);
    m_player.record(Deed::EarnStar, 0, newStars);
}

// Goes through pass, so the deeds are recorded for every stage skipped, even for those passed
// before.
void Progress::skipThrough(int stageNumber, int earned) {
    for (const Level& level : campaign().levels() | std::views::values) {
        for (const Stage& stage : level.stages | std::views::values) {
            if (level.isSuper || stage.number > stageNumber) continue;
            pass(stage, earned);
            // Clearing ends a visit under way. Each stage overwrites the one before, so the visit
            // is left naming the last stage passed.
            visit(stage).Clear();
            visit(stage).set_stage(stage.number);
        }
    }
}

// Creates the visit if there is none, after which describeLevels finds one present. Code that only
// asks should use isVisiting.
Visit& Progress::visit(const Stage& stage) {
    return levelOf(stage).isSuper ? *m_state.mutable_super_visit() : *m_state.mutable_visit();
}

bool Progress::isVisiting(const Stage& stage) const {
    // The plain accessors give an empty default for a missing visit and, unlike the mutable ones,
    // do not create it.
    const Visit& visit = levelOf(stage).isSuper ? m_state.super_visit() : m_state.visit();
    return visit.under_way() && visit.stage() == stage.number;
}

LevelPrizeStatus Progress::chestStatus(const Level& level, int type) const {
    // A taken chest stays taken, so this comes before the stars are counted. A type that the level
    // does not have counts as unreached.
    if (std::ranges::count(m_state.chests_taken(), chestKey(level, type)) > 0) return LEVEL_PRIZE_TAKEN;
    const Level::Chest* chest = lookUp(level.chests, type);
    return chest && stars(level) >= chest->stars ? LEVEL_PRIZE_READY : LEVEL_PRIZE_UNREACHED;
}

// Neither checks the status nor hands out the prizes; both are up to the caller, who should have
// seen LEVEL_PRIZE_READY first.
void Progress::takeChest(const Level& level, int type) {
    m_state.add_chests_taken(chestKey(level, type));
    m_player.record(Deed::OpenStarChest);
}

MsgLevelListResponse Progress::describeLevels() const {
    MsgLevelListResponse list;
    for (const Stage* stage : openStages()) {
        const Level& level = levelOf(*stage);
        // A level is listed when its first stage is open, and then with all its stages, the locked
        // ones included.
        if (stage->id() == 1) *(level.isSuper ? list.add_elitelevels() : list.add_levels()) = describe(level);
        // Each open stage overwrites the one before, so the last one in the order of openStages
        // remains as the current one.
        level.isSuper ? list.set_currelitegid(stage->number) : list.set_currglobalid(stage->number);
    }
    // A role that has not entered a stage yet is pointed to its furthest open one. This has to
    // follow the loop that finds it.
    list.set_lastglobalid(m_state.has_visit() ? m_state.visit().stage() : list.currglobalid());
    list.set_lastelitegid(m_state.has_super_visit() ? m_state.super_visit().stage() : list.currelitegid());
    return list;
}

LevelData Progress::describe(const Level& level) const {
    LevelData data;
    data.set_id(level.id);
    data.set_name(level.name);
    data.set_visible(true);
    data.set_ccbid(level.ccbId);
    for (const Stage& stage : level.stages | std::views::values) *data.add_insts() = describe(stage);
    // The range runs from the first stage's lower bound to the last stage's upper one, so a level
    // needs at least one stage here.
    data.set_lvlmin(data.insts().begin()->lvlmin());
    data.set_lvlmax(data.insts().rbegin()->lvlmax());
    *data.mutable_prizedata() = describeChests(level);
    return data;
}

InstData Progress::describe(const Stage& stage) const {
    InstData data;
    data.set_id(stage.id());
    data.set_levelid(stage.levelId());
    data.set_name(stage.name);
    data.set_desc(stage.about);
    // A visit under way wins over the open state, which would otherwise hide it.
    data.set_status(isVisiting(stage) ? INST_ENTERED : isOpen(stage) ? INST_OPEN : INST_LOCKED);
    if (stars(stage) > 0) data.set_star(stars(stage));
    data.set_needpower(stage.power);
    data.set_lvlmin(stage.level);
    data.set_lvlmax(stage.level + kLevelSpan);
    data.set_bgm(stage.music);
    data.set_copperdesc("Reach the chest");
    data.set_silverdesc("Explore everything");
    data.set_golddesc(fmt::format("In {} rounds, unbeaten", stage.rounds));
    // No push can turn this on later, so the sweep itself asks for the stars.
    data.set_swipable(!levelOf(stage).isSuper);
    *data.mutable_headicon() = describeStars(stage);
    listDrops(stage, data);
    return data;
}

LevelPrizeData Progress::describeChests(const Level& level) const {
    LevelPrizeData data;
    data.set_levelid(level.id);
    for (const auto& [type, chest] : level.chests) {
        LevelPrizeEntry& entry = *data.add_entries();
        entry.set_type(type);
        entry.set_status(chestStatus(level, type));
        // Capped at the chest's own need: 7 stars towards a chest for 5 show as 5 of 5.
        entry.set_totalhave(std::min(stars(level), chest.stars));
        entry.set_totalneed(chest.stars);
        for (const Prize& prize : chest.prizes) *entry.add_prizes() = prize.message();
    }
    return data;
}

google::protobuf::RepeatedPtrField<InstHeadIcon> Progress::describeStars(const Stage& stage) const {
    google::protobuf::RepeatedPtrField<InstHeadIcon> icons;
    for (const int itemId : stage.starItems) {
        const StaticData::Item* item = m_player.data().item(itemId);
        if (!item) continue;
        InstHeadIcon& icon = *icons.Add();
        icon.set_iconid(item->model.iconid());
        // The size already includes the icon just added, so it serves as the star's number from 1:
        // with 2 stars the first two icons are lit and the third stays dark.
        icon.set_light(stars(stage) >= icons.size());
        icon.mutable_item()->set_modelid(itemId);
        icon.mutable_item()->set_count(1);
        icon.mutable_item()->set_price(item->price);
        *icon.mutable_item()->mutable_attrs() = item->model.attrs();
    }
    return icons;
}

}  // namespace qan::server
