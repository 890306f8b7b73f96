#pragma once

#include <map>
#include <string>
#include <vector>

#include "ModelFetter.pb.h"
#include "game/Attribute.h"

namespace qan::server {

class Database;

/// A talent at one of its levels.
struct Talent {
    int id = 0;
    bool isSuper = false;
    bool isClose = false;
    bool isArea = false;
    bool heals = false;
    int status = 0;  ///< A `PBBattleStatus` for its targets; 0 for none.
    int beans = 0;   ///< Rounds between uses.
    int shake = 0;
    /// What a passive talent or a bond raises; what a healing skill raises, or a harming one lowers, for a while.
    Attribute attribute{};
    int power = 0;  ///< In percent: of the attack, or of the attribute.
};

/// A kind of wild creature.
struct Monster {
    int id = 0;  ///< Also its figure.
    std::string name;
    int energy = 0;
    int move = 0;
    int sound = 0;
    int talentId = 0;
    bool isBoss = false;
    int healthPercent = 0;
    int attackPercent = 0;
};

/// The rows of the package's database that battles need. Lookups give null or 0 for what is not there.
class BattleData {
public:
    bool load(Database& database);

    const Talent* talent(int id, int level) const;
    const Monster* monster(int id) const;
    int natureRage(int natureId) const;
    const std::vector<model::ModelFetter>& bonds() const { return m_bonds; }

private:
    std::map<std::pair<int, int>, Talent> m_talents;  ///< By id and level.
    std::map<int, Monster> m_monsters;
    std::map<int, int> m_natureRage;
    std::vector<model::ModelFetter> m_bonds;
};

}  // namespace qan::server
