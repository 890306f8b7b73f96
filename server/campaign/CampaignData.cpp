/*
 * Builds the tree of levels, stages and events from flat tables. Each row finds its parent through
 * operator[], which creates a blank one if there is none yet. Parents must load before their
 * children, because a parent's row assigns the whole struct and would wipe out what was already
 * attached. load ends by checking every level, and one that only its children's rows created still
 * has id 0 and fails.
 */
#include "campaign/CampaignData.h"

#include <algorithm>

#include "game/Database.h"
#include "game/LookUp.h"
#include "game/Player.h"

namespace qan::server {
namespace {

using Row = Database::Row;
using Levels = std::map<int, Level>;

/// The stage whose number is in the row's first column.
Stage& stageOf(Levels& levels, const Row& row) {
    // The upper bits hold the level and the lower 16 the stage: 131075 is 2 * 65536 + 3, so level
    // 2, stage 3.
    const int number = row.integer(0);
    return levels[number >> 16].stages[number & 0xFFFF];
}

Event& eventOf(Levels& levels, const Row& row) {
    return stageOf(levels, row).events[row.integer(1)];
}

/// Four columns from `first` on.
Prize prizeAt(const Row& row, int first) {
    return {static_cast<Prize::Kind>(row.integer(first)), row.integer(first + 1), row.integer(first + 2),
            row.integer(first + 3)};
}

void loadLevels(Database& database, Levels& levels) {
    database.forEach("SELECT id, name, ccbId, isSuper, afterLevel, afterStage FROM Level", [&](const Row& row) {
        levels[row.integer(0)] = {.id = row.integer(0),
                                  .name = row.bytes(1),
                                  .ccbId = row.integer(2),
                                  .isSuper = row.integer(3) != 0,
                                  .opensAfter = instanceNumber(row.integer(4), row.integer(5))};
    });
    database.forEach("SELECT levelId, chest, stars, kind, count, dataId, quality FROM StarChest", [&](const Row& row) {
        // A chest has one row per prize, and each row repeats the stars. The prizes add up, while
        // the stars are simply set again.
        Level::Chest& chest = levels[row.integer(0)].chests[row.integer(1)];
        chest.stars = row.integer(2);
        chest.prizes.push_back(prizeAt(row, 3));
    });
}

void loadStages(Database& database, Levels& levels) {
    database.forEach("SELECT stage, name, about, level, power, rounds, guide, music FROM Stage", [&](const Row& row) {
        // Replaces the whole stage, including its star items and events, so the queries that fill
        // those come later.
        stageOf(levels, row) = {.number = row.integer(0),
                                .name = row.bytes(1),
                                .about = row.bytes(2),
                                .level = row.integer(3),
                                .power = row.integer(4),
                                .rounds = row.integer(5),
                                .guide = row.integer(6),
                                .music = row.bytes(7)};
    });
    database.forEach("SELECT stage, item FROM StageStar ORDER BY rowid",
                     [&](const Row& row) { stageOf(levels, row).starItems.push_back(row.integer(1)); });
}

void loadEvents(Database& database, Levels& levels) {
    database.forEach("SELECT stage, grid, kind, amount, guard, guide, seat FROM StageEvent", [&](const Row& row) {
        eventOf(levels, row) = {.grid = row.integer(1),
                                .kind = static_cast<Event::Kind>(row.integer(2)),
                                .amount = row.integer(3),
                                .guard = row.integer(4),
                                .guide = row.integer(5),
                                .seat = row.integer(6)};
    });
    // The order of the rows matters, since the first foe is the leader.
    database.forEach("SELECT stage, grid, monster FROM StageFoe ORDER BY rowid",
                     [&](const Row& row) { eventOf(levels, row).foes.push_back(row.integer(2)); });
    // The constant 1 stands in the count's place, so that prizeAt finds its four columns in a row
    // from index 2; the chance follows at 6.
    database.forEach("SELECT stage, grid, kind, 1, dataId, quality, chance FROM StagePrize ORDER BY rowid",
                     [&](const Row& row) {
                         eventOf(levels, row).drops.push_back({prizeAt(row, 2), row.integer(6)});
                     });
    database.forEach("SELECT stage, grid, moment, style, figure, speaker, text FROM StageLine ORDER BY rowid",
                     [&](const Row& row) {
                         eventOf(levels, row)
                             .lines.push_back({static_cast<Event::Line::Moment>(row.integer(2)), row.integer(3),
                                               row.integer(4), row.bytes(5), row.bytes(6)});
                     });
}

bool isWhole(const Level& level) {
    // The map is sorted, so with ids from 1 on the last key equals the size only if none is
    // missing: 1, 2, 3 passes, but 1, 2, 4 has three entries and ends in 4. The test for emptiness
    // must come first, because rbegin needs an element.
    return level.id != 0 && !level.stages.empty() && level.stages.rbegin()->first == std::ssize(level.stages);
}

}  // namespace

bool CampaignData::load(Database& database) {
    loadLevels(database, m_levels);
    loadStages(database, m_levels);
    loadEvents(database, m_levels);
    return std::ranges::all_of(m_levels, [](const auto& entry) { return isWhole(entry.second); });
}

const Level* CampaignData::level(int id) const {
    return lookUp(m_levels, id);
}

const Stage* CampaignData::stage(int levelId, int stageId) const {
    const Level* found = level(levelId);
    // A missing level gives null just as a missing stage does.
    return found ? lookUp(found->stages, stageId) : nullptr;
}

}  // namespace qan::server
