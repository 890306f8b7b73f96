#pragma once

#include <cmath>

#include "Map/TMXObjects.h"
#include "core/Geometry.h"

/// Between the points of a map and its tiles. Both count from the map's lower left.
namespace qan {

inline constexpr int kTileSize = 25;
/// Of a figure on the lowest row, and of the markers that float above all figures.
inline constexpr int kMapFrontZorder = 500;

/// The column and row that a point lies in.
inline Vec2 convertMapPos2Tile(Vec2 point) {
    return {std::trunc(point.x / kTileSize), std::trunc(point.y / kTileSize)};
}

inline Vec2 centerInPoints(const Rect& tiles) {
    return tiles.center() * kTileSize;
}

inline Rect tileRectOf(const TileObject& object) {
    return {getTMXObjectPosX(object) / kTileSize, getTMXObjectPosY(object) / kTileSize,
            getTMXObjectWidth(object) / kTileSize, getTMXObjectHeight(object) / kTileSize};
}

/// Lower figures are drawn in front.
inline int calcZorder(float y) {
    return kMapFrontZorder - static_cast<int>(y / kTileSize);
}

}  // namespace qan
