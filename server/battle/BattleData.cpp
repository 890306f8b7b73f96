/*
 * Copies the battle tables from the database into memory and answers every lookup from there. One
 * call of load fills the three maps and the bond list, and until then the lookups have nothing to
 * find. Each query names its columns in the order in which the lambda reads them by index, so the
 * two must change together.
 */
#include "battle/BattleData.h"

#include "game/Database.h"
#include "game/LookUp.h"

namespace qan::server {

bool BattleData::load(Database& database) {
    using Row = Database::Row;
    // The key needs the level as well as the id, because the join gives a talent one row per
    // level: talent 7 at levels 1 and 2 makes two entries.
    database.forEach(
        "SELECT id, level, isSuper, isClose, isArea, heals, status, beans, shake, attribute, power "
        "FROM Talent JOIN TalentDetail ON talentId = id",
        [&](const Row& row) {
            m_talents[{row.integer(0), row.integer(1)}] = {.id = row.integer(0),
                                                           .isSuper = row.integer(2) != 0,
                                                           .isClose = row.integer(3) != 0,
                                                           .isArea = row.integer(4) != 0,
                                                           .heals = row.integer(5) != 0,
                                                           .status = row.integer(6),
                                                           .beans = row.integer(7),
                                                           .shake = row.integer(8),
                                                           .attribute = static_cast<Attribute>(row.integer(9)),
                                                           .power = row.integer(10)};
        });
    database.forEach("SELECT id, name, energy, move, sound, talentId, isBoss, health, attack FROM Monster",
                     [&](const Row& row) {
                         m_monsters[row.integer(0)] = {.id = row.integer(0),
                                                       .name = row.bytes(1),
                                                       .energy = row.integer(2),
                                                       .move = row.integer(3),
                                                       .sound = row.integer(4),
                                                       .talentId = row.integer(5),
                                                       .isBoss = row.integer(6) != 0,
                                                       .healthPercent = row.integer(7),
                                                       .attackPercent = row.integer(8)};
                     });
    database.forEach("SELECT id, rage FROM Natures",
                     [&](const Row& row) { m_natureRage[row.integer(0)] = row.integer(1); });
    bool parsed = true;
    // The entry is appended before it is parsed, and &= does not short-circuit, so one bad row
    // makes load return false but the rows after it are still read. A second load would append
    // every bond again, whereas the maps overwrite by key.
    database.forEach("SELECT protoBytes FROM Fetter ORDER BY seq",
                     [&](const Row& row) { parsed &= m_bonds.emplace_back().ParseFromString(row.bytes(0)); });
    return parsed;
}

const Talent* BattleData::talent(int id, int level) const {
    return lookUp(m_talents, {id, level});
}

const Monster* BattleData::monster(int id) const {
    return lookUp(m_monsters, id);
}

// A nature without a row and one whose rage is 0 look the same to the caller.
int BattleData::natureRage(int natureId) const {
    const int* rage = lookUp(m_natureRage, natureId);
    return rage ? *rage : 0;
}

}  // namespace qan::server
