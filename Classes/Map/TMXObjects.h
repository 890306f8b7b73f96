#pragma once

#include "io/TileMapInfo.h"

/// The numbers of a tile map's object; 0 for one that is absent or no number.
namespace qan {

inline int getTMXObjectID(const TileObject& object) {
    return object.getInt("id");
}
inline int getTMXObjectType(const TileObject& object) {
    return object.getInt("type");
}
inline int getTMXObjectPosX(const TileObject& object) {
    return object.getInt("x");
}
inline int getTMXObjectPosY(const TileObject& object) {
    return object.getInt("y");
}
inline int getTMXObjectWidth(const TileObject& object) {
    return object.getInt("width");
}
inline int getTMXObjectHeight(const TileObject& object) {
    return object.getInt("height");
}

}  // namespace qan
