#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qan {

class Plist;

/// The tile size of the maps that the builder writes.
inline constexpr int kTileSize = 25;

/// The name of a tileset from its frame's name, which starts with the sheet's seven letters and ends in ".png": the
/// letters between them. A name too short to hold both gives an empty name.
std::string tilesetName(std::string_view frame);

/// A map of 40 x 40 tiles that names one tileset for each frame of the sheet, in the sheet's order, with the frame's
/// size and an offset that stands the tile on its lowest row.
std::string buildTileMap(const Plist& sheet, const std::string& sheetFile, const std::string& pictureFile);

/// Gives each tileset of a map whose picture is a frame of the sheet that frame's size, and drops those whose picture
/// the sheet lacks. Nothing when the map cannot be read.
std::optional<std::string> fitTileMap(std::string_view map, const Plist& sheet);

}  // namespace qan
