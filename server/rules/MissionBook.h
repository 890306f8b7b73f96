#pragma once

#include <span>

#include "game/Player.h"

namespace qan::server {

/// What a mission asks for: that some number of the player's reaches `needed`.
struct MissionGoal {
    const char* title;
    int needed;
    int (*count)(const Player& player, int instance);
    int instance = 0;  ///< Where the "go" button leads; 0 for the instance last played.
};

struct MissionSender {
    const char* name;
    int figure;
};

/// The tutorial guides that go with a mission; -1 for none.
struct MissionGuides {
    int onGiven = -1;
    int onSettingOut = -1;
    int onDone = -1;
};

struct Mission {
    int id;
    int after;  ///< It is given once this mission has been handed in; 0: at once.
    protocol::MissionType type;
    MissionSender sender;
    const char* title;
    const char* description;
    MissionGoal goal;
    int experience;
    int money;
    Prize extra = {};  ///< Listed with the reward, beside the experience and the money.
    MissionGuides guides = {};
};

/// Every mission of the game, the main line first.
std::span<const Mission> allMissions();

}  // namespace qan::server
