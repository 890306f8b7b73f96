/*
 * Lays out small roads from rectangles and checks which pieces touch, which are uncovered when the
 * player reaches a stop, and which route leads from one piece to another. A helper turns the
 * rectangles into the object group of a tile map, builds the road map from it, and names the
 * pieces a, b, c by their order. Paths can then be compared as words such as "abc". Reveals change
 * the map, so later checks in a test build on earlier ones.
 */
#include "Map/RoadMap.h"

#include <gmock/gmock.h>

#include "Map/MapUnits.h"
#include "Map/RouteSearch.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

// Position and size count in tiles. A type of 0 is an ordinary piece; the tests use negative types
// for pieces that a reveal treats differently.
struct Piece {
    int x, y, width, height;
    int type = 0;
};

/// A road on a map of 20 x 20 tiles, whose pieces are called a, b, c... in file order.
class Road {
public:
    explicit Road(const std::vector<Piece>& pieces) : map(infoOf(pieces)) {}

    QNRoadTile& operator[](char name) { return map.pieces().at(name - 'a'); }
    // Finds each letter by comparing addresses, so the path must point into this road's own map. A
    // foreign pointer would run past the last piece, where at() throws.
    std::string spell(const RoadPath& path) {
        std::string names;
        for (const QNRoadTile* piece : path) {
            char name = 'a';
            while (&(*this)[name] != piece) ++name;
            names += name;
        }
        return names;
    }
    // Marks the start as revealed, then lets the map uncover what follows. The change stays, so a
    // second call from the same piece finds nothing new.
    std::vector<std::string> revealFrom(char name) {
        (*this)[name].isRevealed = true;
        std::vector<std::string> paths;
        for (const RoadPath& path : map.buildUndropedPaths((*this)[name])) paths.push_back(spell(path));
        return paths;
    }
    RoadPath route(char from, char to) { return calcPath(map, (*this)[from], (*this)[to]); }

    RoadMap map;

private:
    // Writes the numbers as strings of points, tiles times kTileSize, because object properties in
    // a tile map are text.
    static TileMapInfo infoOf(const std::vector<Piece>& pieces) {
        const auto points = [](int tiles) { return std::to_string(tiles * kTileSize); };
        TileMapInfo info;
        info.width = info.height = 20;
        for (const auto& [x, y, width, height, type] : pieces) {
            info.objectGroups["road"].emplace_back().values = {{"x", points(x)},
                                                               {"y", points(y)},
                                                               {"width", points(width)},
                                                               {"height", points(height)},
                                                               {"type", std::to_string(type)}};
        }
        return info;
    }
};

TEST(RoadMap, ARevealForksAndEndsAtStopsOnly) {
    // Past a bridge and a platform that is no stop, the road forks north and east.
    Road road({{0, 0, 4, 4},
               {4, 1, 2, 2},
               {6, 0, 4, 4, -1},
               {7, 4, 2, 2},
               {6, 6, 4, 4},
               {10, 0, 4, 3},
               {14, 0, 4, 4},
               {7, 10, 2, 2}});
    // Both paths repeat the shared beginning "bc". They pass through c, the platform of type -1,
    // and end at e and g.
    EXPECT_THAT(road.revealFrom('a'), ElementsAre("bcde", "bcfg"));
    EXPECT_FALSE(road['h'].isRevealed);
    // With nothing left to uncover, the result is one path without pieces, not an empty list of
    // paths.
    EXPECT_THAT(road.revealFrom('a'), ElementsAre(""));
    EXPECT_THAT(road.revealFrom('e'), ElementsAre("h"));
}

TEST(RoadMap, SealsBarARevealButNotTheLookAhead) {
    Road road({{0, 0, 4, 4}, {4, 1, 2, 2, -2}, {6, 0, 4, 4}, {1, 4, 1, 1, -3}});
    EXPECT_THAT(road.revealFrom('a'), ElementsAre(""));
    // The look-ahead names d itself but passes over b to name c behind it. It must not reveal
    // anything, as the loop below checks.
    EXPECT_EQ(road.spell(road.map.withheldBeyond(road['a'])), "dc");
    for (const char name : {'b', 'c', 'd'}) EXPECT_FALSE(road[name].isRevealed) << name;
}

TEST(RoadMap, WhatLiesOutsideTheMapIsClippedAndDoesNotWrapAround) {
    Road road({{18, 0, 6, 4}, {0, 4, 4, 4}, {-3, 17, 5, 900}, {2, 18, 4, 4}, {500, 500, 4, 4}});
    // Piece a reaches from column 18 to 23 on a map 20 wide. If its surplus columns ran on into
    // the next row, its row 3 would land on row 4 at columns 0 to 3, which is where b lies.
    EXPECT_EQ(road.spell(road.map.neighbors(road['b'])), "");
    // Clipping leaves c the columns 0 and 1, so it still touches d, which begins at column 2.
    EXPECT_EQ(road.spell(road.map.neighbors(road['d'])), "c");
    EXPECT_EQ(road.spell(road.map.neighbors(road['e'])), "");
}

TEST(RouteSearch, TakesTheFewestRevealedPiecesAndOfEqualRoutesTheFirstInTheRing) {
    // Four platforms in a square, with a bridge on each side.
    Road road({{0, 0, 4, 4},
               {4, 1, 2, 2},
               {6, 0, 4, 4},
               {7, 4, 2, 2},
               {6, 6, 4, 4},
               {4, 7, 2, 2},
               {0, 6, 4, 4},
               {1, 4, 2, 2}});
    for (QNRoadTile& piece : road.map.pieces()) piece.isRevealed = true;
    EXPECT_EQ(road.spell(road.route('a', 'c')), "abc");
    // Both ways round have five pieces, "abcde" and "ahgfe". The one that leaves through h is
    // taken.
    EXPECT_EQ(road.spell(road.route('a', 'e')), "ahgfe");
    EXPECT_EQ(road.spell(road.route('a', 'a')), "");

    road['b'].isRevealed = false;
    RoadPath detour = road.route('a', 'c');
    // With b hidden the short way is closed, and the route goes round the other three sides.
    EXPECT_EQ(road.spell(detour), "ahgfedc");
    stopShortOfEnd(detour);
    // Cuts the end c and the bridge d before it, so that the walk ends on a platform and not on a
    // bridge.
    EXPECT_EQ(road.spell(detour), "ahgfe");

    RoadPath fromBridge = road.route('h', 'g');
    stopShortOfEnd(fromBridge);
    // The route from bridge h to g has no platform before its end, so nothing remains of it.
    EXPECT_EQ(road.spell(fromBridge), "");

    road['f'].isRevealed = false;
    // With b and f both hidden, neither way is open. An unreachable goal gives an empty route,
    // just as a start equal to the goal does.
    EXPECT_EQ(road.spell(road.route('a', 'c')), "");
}

}  // namespace
}  // namespace qan::test
