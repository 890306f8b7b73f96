/*
 * Turns the map's "road" objects into pieces and a grid that leads from a cell to the piece on it,
 * then finds the hidden pieces that lie beyond a given one. The grid and the returned paths hold
 * pointers into m_pieces, so a piece must keep its address. Growing paths marks pieces as revealed
 * along the way, which withheldBeyond takes back.
 */
#include "Map/RoadMap.h"

#include <algorithm>

#include "Map/MapUnits.h"

namespace qan {
namespace {

enum RoadType { kNoStop = -1, kSealed = -2, kSealedCover = -3 };

QNRoadTile parseRoadObject(const TileObject& object) {
    const int type = getTMXObjectType(object);
    QNRoadTile piece{.rect = tileRectOf(object), .isSealed = type == kSealed, .isSealedCover = type == kSealedCover};
    piece.isStop = piece.isPlatform() && type != kNoStop;
    return piece;
}

}  // namespace

RoadMap::RoadMap(const TileMapInfo& map)
    : m_width(std::max(map.width, 0)),
      m_height(std::max(map.height, 0)),
      m_cells(static_cast<size_t>(m_width) * m_height) {
    for (const TileObject& object : map.objects("road")) {
        QNRoadTile& piece = m_pieces.emplace_back(parseRoadObject(object));
        const Cells cells = cellsOnMap(piece.rect, 0);
        for (int row = cells.firstRow; row < cells.endRow; ++row) {
            for (int column = cells.firstColumn; column < cells.endColumn; ++column) {
                m_cells[column + row * m_width] = &piece;
            }
        }
    }
}

RoadMap::Cells RoadMap::cellsOnMap(const Rect& rect, int margin) const {
    // The end values are exclusive. A piece from x 3 to 5 with a margin of 1 gives columns 2 to 5,
    // with endColumn 6; at the map's left edge the first column stays 0 instead of -1.
    const auto clip = [](float value, int limit) { return std::clamp(static_cast<int>(value), 0, limit); };
    return {clip(rect.minX() - margin, m_width), clip(rect.maxX() + margin, m_width),
            clip(rect.minY() - margin, m_height), clip(rect.maxY() + margin, m_height)};
}

QNRoadTile* RoadMap::getRoadTile(Vec2 tile) {
    const auto piece = std::ranges::find_if(m_pieces, [tile](const auto& each) { return each.rect.contains(tile); });
    return piece == m_pieces.end() ? nullptr : &*piece;
}

std::vector<QNRoadTile*> RoadMap::neighbors(const QNRoadTile& piece) const {
    std::vector<QNRoadTile*> found;
    const Cells cells = cellsOnMap(piece.rect, 1);
    for (int column = cells.firstColumn; column < cells.endColumn; ++column) {
        for (int row = cells.firstRow; row < cells.endRow; ++row) {
            // The ring around the piece includes its corners, so pieces that touch only diagonally
            // are neighbors too.
            const bool isInside = piece.rect.contains(Vec2(column, row) + kAnchorCenter);
            QNRoadTile* other = m_cells[column + row * m_width];
            if (other && !isInside && std::ranges::count(found, other) == 0) found.push_back(other);
        }
    }
    return found;
}

std::vector<RoadPath> RoadMap::buildUndropedPaths(const QNRoadTile& start, bool throughSeals) {
    // Starts with one empty path, so the result has at least one, which stays empty if no hidden
    // piece adjoins the start.
    std::vector<RoadPath> paths(1);
    grow(start, 0, throughSeals, paths);
    return paths;
}

void RoadMap::grow(const QNRoadTile& from, size_t path, bool throughSeals, std::vector<RoadPath>& paths) {
    std::vector<QNRoadTile*> claimed = neighbors(from);
    std::erase_if(claimed, [throughSeals](const QNRoadTile* piece) {
        return piece->isRevealed || (!throughSeals && (piece->isSealed || piece->isSealedCover));
    });
    // All are claimed before the first one grows; otherwise its branch could run into a sibling
    // and take it.
    for (QNRoadTile* piece : claimed) piece->isRevealed = true;

    // A copy, because the first branch lengthens paths[path] before the others fork from it. If A
    // leads on to B and C, the paths become A, B and A, C.
    const RoadPath beforeFork = paths[path];
    for (QNRoadTile* piece : claimed) {
        if (piece != claimed.front()) {
            path = paths.size();
            paths.push_back(beforeFork);
        }
        paths[path].push_back(piece);
        if (!piece->isStop) grow(*piece, path, throughSeals, paths);
    }
}

std::vector<QNRoadTile*> RoadMap::withheldBeyond(const QNRoadTile& stop) {
    std::vector<QNRoadTile*> withheld;
    for (const RoadPath& path : buildUndropedPaths(stop, true)) {
        for (QNRoadTile* piece : path) {
            // Only hidden pieces were claimed, so this hides nothing that was revealed before the
            // call.
            piece->isRevealed = false;
            if (piece->isSealedCover || piece->isPlatform()) withheld.push_back(piece);
        }
    }
    return withheld;
}

}  // namespace qan
