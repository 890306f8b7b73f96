#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Prize.h"

namespace qan::server {

class Database;

/// What waits on one platform of a stage. assets/maps/README.md describes the kinds.
struct Event {
    enum class Kind { Coins, Lesson, Secret, Talk, Fight, Boss, Chest };

    struct Drop {
        Prize prize;
        int chance = 0;  ///< In percent, on every visit; 0 for what is given just once.
    };

    struct Line {
        enum class Moment { Before, During, After };

        Moment moment = Moment::Before;
        int style = 0;  ///< A `TalkContentType`.
        int figure = 0;
        std::string speaker;
        std::string text;
    };

    int grid = 0;
    Kind kind = Kind::Coins;
    int amount = 0;
    int guard = -1;  ///< The grid of the last fight on the way here; -1 for none.
    int guide = -1;
    int seat = 0;                ///< The grid on which a visitor stands to talk.
    std::vector<int> foes = {};  ///< Monster ids, the leader first.
    std::vector<Drop> drops = {};
    std::vector<Line> lines = {};

    bool isBattle() const { return kind == Kind::Fight || kind == Kind::Boss; }
};

/// What the wire calls an instance.
struct Stage {
    int number = 0;  ///< See `instanceNumber`.
    std::string name;
    std::string about;
    int level = 0;  ///< Of its foes.
    int power = 0;
    int rounds = 0;  ///< The most that the third star allows.
    int guide = -1;
    std::string music;
    std::vector<int> starItems = {};
    std::map<int, Event> events = {};  ///< By grid.

    int levelId() const { return number >> 16; }
    int id() const { return number & 0xFFFF; }
};

/// A chapter of the campaign.
struct Level {
    struct Chest {
        int stars = 0;
        std::vector<Prize> prizes;
    };

    int id = 0;
    std::string name;
    int ccbId = 0;
    bool isSuper = false;
    int opensAfter = 0;                ///< A stage's number; 0 for open from the start.
    std::map<int, Stage> stages = {};  ///< By id, from 1 without gaps.
    std::map<int, Chest> chests = {};  ///< By type: 1 copper, 2 silver, 3 gold.
};

/// The campaign, as the package's database describes it. Lookups give null for what is not there.
class CampaignData {
public:
    /// False when a stage belongs to no level, or a level lacks stages.
    bool load(Database& database);

    const std::map<int, Level>& levels() const { return m_levels; }
    const Level* level(int id) const;
    const Stage* stage(int levelId, int stageId) const;

private:
    std::map<int, Level> m_levels;
};

}  // namespace qan::server
