#include "Map/RouteSearch.h"

#include <algorithm>

namespace qan {
namespace {

std::vector<QNRoadTile*> findNextRoadTiles(const RoadMap& roads, const RoadPath& route) {
    std::vector<QNRoadTile*> next = roads.neighbors(*route.back());
    std::erase_if(next, [&route](QNRoadTile* piece) { return !piece->isRevealed || std::ranges::count(route, piece); });
    return next;
}

}  // namespace

// All routes grow by a piece in each pass. One that goes on keeps its place in the list and its forks come last, which
// decides between routes of the same length.
RoadPath calcPath(const RoadMap& roads, QNRoadTile& from, const QNRoadTile& to) {
    if (&from == &to || !to.isRevealed) return {};
    std::vector<RoadPath> routes{{&from}};
    while (!routes.empty()) {
        std::vector<RoadPath> extended;
        std::vector<RoadPath> forks;
        for (const RoadPath& route : routes) {
            if (route.back() == &to) return route;
            const std::vector<QNRoadTile*> next = findNextRoadTiles(roads, route);
            for (QNRoadTile* piece : next) {
                std::vector<RoadPath>& list = piece == next.front() ? extended : forks;
                list.emplace_back(route).push_back(piece);
            }
        }
        routes = std::move(extended);
        std::ranges::move(forks, std::back_inserter(routes));
    }
    return {};
}

void stopShortOfEnd(RoadPath& route) {
    if (!route.empty()) route.pop_back();
    while (!route.empty() && !route.back()->isPlatform()) route.pop_back();
}

}  // namespace qan
