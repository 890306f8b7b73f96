#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qan {

// A cell holds a tile id in its low bits and three flags above them. Id 0 is an empty cell.
inline constexpr uint32_t kTileFlippedHorizontally = 0x80000000;
inline constexpr uint32_t kTileFlippedVertically = 0x40000000;
inline constexpr uint32_t kTileFlippedDiagonally = 0x20000000;
inline constexpr uint32_t kTileIdMask = 0x1FFFFFFF;

enum class TileOrientation { Orthogonal, Hexagonal, Isometric };

/// Named texts of a map, a layer, a tile or an object. What is absent reads as empty or 0.
struct TileProperties {
    std::map<std::string, std::string, std::less<>> values;

    std::string getString(std::string_view name) const;
    int getInt(std::string_view name) const;
};

struct TileSetInfo {
    uint32_t firstId = 0;
    /// The image's path as the file gives it.
    std::string image;
    int offsetX = 0;
    int offsetY = 0;
};

struct TileLayerInfo {
    std::string name;
    // Size and offset are in tiles.
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    bool visible = true;
    uint8_t opacity = 255;
    /// Exactly width x height cells, row by row from the top left.
    std::vector<uint32_t> cells;
    TileProperties properties;
};

/// An object is its attributes ("x", "y", "width", "height", "type", "id", ...) overlaid with its own properties. Its
/// "x" and "y" are its bottom-left corner, measured from the map's bottom left as everything in the scene is.
using TileObject = TileProperties;

/// The contents of a tile-map (TMX) file, as plain values. Cells may be written as XML, CSV or base64, the last also
/// with zlib or gzip compression.
///
///     const auto map = TileMapInfo::load("map/scene1_1.tmx");
///     if (map) for (const TileObject& road : map->objects("road")) addRoad(road.getInt("x"), road.getInt("y"));
struct TileMapInfo {
    /// Reads through the search paths. A missing or malformed file logs an error and gives nothing.
    static std::optional<TileMapInfo> load(std::string_view name);
    static std::optional<TileMapInfo> parse(std::string_view xml);

    /// The objects of a group in file order; none when there is no such group.
    const std::vector<TileObject>& objects(std::string_view group) const;
    /// The tile set that a cell's tile belongs to; null for an empty cell or an id below every set's.
    const TileSetInfo* tileSetOf(uint32_t cell) const;

    TileOrientation orientation = TileOrientation::Orthogonal;
    // The map's size is in tiles, a tile's in pixels.
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    TileProperties properties;
    std::vector<TileSetInfo> tileSets;
    std::vector<TileLayerInfo> layers;
    std::map<std::string, std::vector<TileObject>, std::less<>> objectGroups;
    std::map<uint32_t, TileProperties> tileProperties;
};

}  // namespace qan
