/*
 * Holds the missions as a constant table and hands it out as a span. Each row gives a mission's
 * place in the order, its texts, goal and pay. The goal carries a plain function that reads the
 * present count from a Player, so no progress is stored here. The small builders before the table
 * supply that function, and a row only says what to count and how much is needed. Rows are tied
 * together by id through `after`, and a role keeps the ids that it has handed in, so an id must
 * keep its meaning once roles hold it.
 */
#include "rules/MissionBook.h"

namespace qan::server {
namespace {

using protocol::MISSION_MAIN;
using protocol::MISSION_SIDE;

// The figure goes to the client as the sender's icon, so name and picture are paired once here for
// all of a sender's missions.
constexpr MissionSender kElder{"Elder Rowan", 502};
constexpr MissionSender kKeeper{"Keeper Posy", 503};
constexpr MissionSender kCaptain{"Captain Bruno", 504};
constexpr MissionSender kScout{"Scout Wren", 501};

// The instance number does two jobs: the counter looks up the passes of that instance, and the
// client receives it as the place to go. One pass is enough.
constexpr MissionGoal pass(const char* title, int level, int instance) {
    // It captures nothing, so that it converts to the goal's function pointer; the instance
    // arrives as an argument instead.
    const auto passes = [](const Player& player, int number) { return player.tally(Deed::PassInstance, number); };
    return {title, 1, passes, instanceNumber(level, instance)};
}

// The deed is a template argument because a lambda that captured it could not become a function
// pointer. The tally is not measured from the moment the mission is given, so earlier deeds count
// too.
template <Deed Kind>
constexpr MissionGoal total(const char* title, int needed) {
    return {title, needed, [](const Player& player, int) { return player.tally(Kind); }};
}

// The level is its own count: a hero of level 4 stands at 4 of 6 for reachLevel(6).
constexpr MissionGoal reachLevel(int level) {
    return {"Hero level", level, [](const Player& player, int) { return player.snapshot().level(); }};
}

// Counts the pets held now, a number that falls when pets are eaten. The progress already shown
// does not fall with it, see updateMissions.
constexpr MissionGoal ownPets(int count) {
    return {"Pets", count, [](const Player& player, int) { return player.snapshot().petdata_size(); }};
}

// clang-format off
constexpr Mission kMissions[] = {
    {1, 0, MISSION_MAIN, kElder, "First Steps",
     "Wild creatures roam just beyond our gate. Take your pets and see what troubles them. "
     "A friend will be waiting when you return.",
     pass("Stage 1-1 cleared", 1, 1), 60, 500, Prize::pet(9)},
    {2, 1, MISSION_MAIN, kScout, "Fresh Tracks",
     "I found tracks too large for any pet I know. Follow them, and keep your eyes open for chests.",
     pass("Stage 1-2 cleared", 1, 2), 80, 700},
    {3, 2, MISSION_MAIN, kKeeper, "The Strays",
     "My little ones ran off in fright. Make the path safe, and one of them will gladly join you.",
     pass("Stage 1-3 cleared", 1, 3), 100, 900, Prize::pet(2, protocol::QUALITY_GREEN)},
    {4, 3, MISSION_MAIN, kCaptain, "Open the Road",
     "No cart has come through for a week, and the stores run low. Clear the road for us.",
     pass("Stage 1-4 cleared", 1, 4), 120, 1100},
    {5, 4, MISSION_MAIN, kElder, "The Troublemaker",
     "Now we know who stirs up the wild. Put an end to it, and the town will pay you in diamonds.",
     pass("Stage 1-5 cleared", 1, 5), 160, 1500, Prize::diamonds(50)},
    {6, 5, MISSION_MAIN, kScout, "Farther Afield",
     "That brute was only running from something worse. Let us find out what.",
     pass("Stage 2-1 cleared", 2, 1), 180, 1700},
    {7, 6, MISSION_MAIN, kKeeper, "Cries in the Dark",
     "I hear them calling every night. Please, go and see to them.",
     pass("Stage 2-2 cleared", 2, 2), 200, 1900},
    {8, 7, MISSION_MAIN, kCaptain, "Lost Cargo",
     "A crate of arms went missing out there. Find it, and you may keep one of the weapons.",
     pass("Stage 2-3 cleared", 2, 3), 220, 2100, Prize::item(107)},
    {9, 8, MISSION_MAIN, kScout, "To the Lair",
     "Its guards hold the last pass. Break through, and I will show you the way in.",
     pass("Stage 2-4 cleared", 2, 4), 240, 2300},
    {10, 9, MISSION_MAIN, kElder, "Peace at Last",
     "All our hopes go with you. Win this fight, and the town's finest pet is yours.",
     pass("Stage 2-5 cleared", 2, 5), 300, 5000, Prize::pet(24, protocol::QUALITY_PURPLE)},

    {101, 0, MISSION_SIDE, kCaptain, "Sparring",
     "Nothing tempers a team like a real fight. Win a few, then come and tell me about it.",
     total<Deed::WinBattle>("Battles won", 3), 40, 600},
    {102, 101, MISSION_SIDE, kCaptain, "Seasoned",
     "You are getting the hang of it. Keep at it until they know your name out there.",
     total<Deed::WinBattle>("Battles won", 20), 150, 3000},
    {103, 0, MISSION_SIDE, kKeeper, "Good Company",
     "Pets are happiest among friends. Gather a few more around you.",
     ownPets(4), 50, 800},
    {104, 1, MISSION_SIDE, kElder, "Growing Up",
     "The more you have seen, the more pets will follow you into battle.",
     reachLevel(6), 100, 2000},
    {105, 2, MISSION_SIDE, kScout, "Star Gazer",
     "Anyone can scrape through. Clear the stages in style and collect their stars.",
     total<Deed::EarnStar>("Stars", 12), 120, 2000},
    {106, 2, MISSION_SIDE, kScout, "Just Rewards",
     "Stars unlock the chests on each level's page. Open one.",
     total<Deed::OpenStarChest>("Star chests", 1), 60, 1000},
    {107, 5, MISSION_SIDE, kElder, "A Greater Test",
     "The menu now leads to the super level, where the strongest foes wait. There are diamonds in it for you.",
     total<Deed::PassSuperInstance>("Super stages", 1), 200, 4000, Prize::diamonds(80)},
};
// clang-format on

}  // namespace

// The table has static storage, so pointers into it stay valid and iterators from separate calls
// can be compared.
std::span<const Mission> allMissions() {
    return kMissions;
}

}  // namespace qan::server
