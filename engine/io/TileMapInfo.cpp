/*
 * Turns TMX text into plain structs by walking a tinyxml2 document and copying out what it needs.
 * `load` fetches the text and hands it to `parse`, which checks the map's sizes first, since
 * objects are placed by them, and then reads tile sets, layers and object groups in turn. A layer
 * whose cells don't add up fails the whole map, so a caller gets a complete map or none. The
 * lookups work on the finished structs alone.
 */
#include "io/TileMapInfo.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include "core/Log.h"
#include "io/Files.h"
#include "io/TileCells.h"

namespace qan {
namespace {

using tinyxml2::XMLElement;

/// No size of a map, a layer or a tile may be larger, which also keeps their products in range.
constexpr int kLargestSize = 4096;

// Also turns away the 0 that `IntAttribute` gives for a missing or unreadable number. At the limit
// a layer has 4096 x 4096 = 16,777,216 cells, which an `int` holds.
bool isSize(int size) {
    return size > 0 && size <= kLargestSize;
}

std::string attribute(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// Direct children only, in document order. The pointers belong to the document and die with it.
std::vector<const XMLElement*> childrenOf(const XMLElement& parent, const char* tag) {
    std::vector<const XMLElement*> children;
    for (const XMLElement* child = parent.FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
        children.push_back(child);
    }
    return children;
}

// Adds to what `properties` already holds; a name that is there already gets the new value.
void readProperties(const XMLElement& owner, TileProperties& properties) {
    const XMLElement* list = owner.FirstChildElement("properties");
    if (!list) return;
    for (const XMLElement* property : childrenOf(*list, "property")) {
        properties.values[attribute(*property, "name")] = attribute(*property, "value");
    }
}

TileOrientation orientationOf(const XMLElement& map) {
    // `Attribute` with a second argument gives null unless the value matches, so a missing or
    // other orientation ends up as orthogonal.
    if (map.Attribute("orientation", "hexagonal")) return TileOrientation::Hexagonal;
    if (map.Attribute("orientation", "isometric")) return TileOrientation::Isometric;
    return TileOrientation::Orthogonal;
}

void readTileSet(const XMLElement& element, TileMapInfo& map) {
    TileSetInfo& set = map.tileSets.emplace_back();
    set.firstId = element.UnsignedAttribute("firstgid");
    if (const XMLElement* image = element.FirstChildElement("image")) set.image = attribute(*image, "source");
    if (const XMLElement* offset = element.FirstChildElement("tileoffset")) {
        set.offsetX = offset->IntAttribute("x");
        set.offsetY = offset->IntAttribute("y");
    }
    for (const XMLElement* tile : childrenOf(element, "tile")) {
        // Tiles are numbered from 0 within their set, but are keyed here by the id that cells use:
        // tile 4 of a set whose first id is 101 goes under 105.
        readProperties(*tile, map.tileProperties[set.firstId + tile->UnsignedAttribute("id")]);
    }
}

bool readLayer(const XMLElement& element, TileLayerInfo& layer) {
    layer.name = attribute(element, "name");
    layer.width = element.IntAttribute("width");
    layer.height = element.IntAttribute("height");
    layer.offsetX = element.IntAttribute("x");
    layer.offsetY = element.IntAttribute("y");
    layer.visible = element.BoolAttribute("visible", true);
    const float opacity = std::clamp(element.FloatAttribute("opacity", 1), 0.0f, 1.0f);
    // Rounds rather than cuts: an opacity of 0.5 gives 127.5 and is stored as 128.
    layer.opacity = static_cast<uint8_t>(std::lround(opacity * 255));
    readProperties(element, layer.properties);

    const XMLElement* data = element.FirstChildElement("data");
    if (!data || !isSize(layer.width) || !isSize(layer.height)) return false;
    const auto count = static_cast<size_t>(layer.width * layer.height);
    if (data->Attribute("encoding")) {
        const char* text = data->GetText();
        layer.cells =
            decodeTileCells(text ? text : "", attribute(*data, "encoding"), attribute(*data, "compression"), count);
    } else {
        // A tile without a `gid` counts as 0, an empty cell, so the cells after it keep their
        // places.
        for (const XMLElement* tile : childrenOf(*data, "tile")) layer.cells.push_back(tile->UnsignedAttribute("gid"));
    }
    return layer.cells.size() == count;
}

TileObject readObject(const XMLElement& element, const TileMapInfo& map) {
    TileObject object;
    for (const auto* entry = element.FirstAttribute(); entry; entry = entry->Next()) {
        object.values[entry->Name()] = entry->Value();
    }
    // The file measures from the top of the map down to the top of the object.
    const int64_t bottom = int64_t{map.height} * map.tileHeight - object.getInt("y") - object.getInt("height");
    // On a map 10 tiles of 32 pixels high, an object with y 64 and height 32 gets 320 - 64 - 32 =
    // 224.
    object.values["y"] = std::to_string(bottom);
    // Read last, so that a property named like an attribute wins, even over the "y" worked out
    // above.
    readProperties(element, object);
    return object;
}

}  // namespace

std::string TileProperties::getString(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

int TileProperties::getInt(std::string_view name) const {
    const std::string text = getString(name);
    int number = 0;
    // Reads as far as the digits go, so "12.5" gives 12. Text that doesn't start with a number, or
    // one too large for an `int`, leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<TileMapInfo> TileMapInfo::load(std::string_view name) {
    const auto xml = Files::sharedInstance().read(name);
    auto map = xml ? parse(*xml) : std::nullopt;
    if (!map) log::error("{} is {}", name, xml ? "not a tile map" : "missing");
    return map;
}

std::optional<TileMapInfo> TileMapInfo::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* root = document.FirstChildElement("map");
    if (!root) return std::nullopt;

    TileMapInfo map;
    map.orientation = orientationOf(*root);
    map.width = root->IntAttribute("width");
    map.height = root->IntAttribute("height");
    map.tileWidth = root->IntAttribute("tilewidth");
    map.tileHeight = root->IntAttribute("tileheight");
    if (!isSize(map.width) || !isSize(map.height) || !isSize(map.tileWidth) || !isSize(map.tileHeight)) {
        return std::nullopt;
    }
    readProperties(*root, map.properties);
    for (const XMLElement* set : childrenOf(*root, "tileset")) readTileSet(*set, map);
    for (const XMLElement* layer : childrenOf(*root, "layer")) {
        if (!readLayer(*layer, map.layers.emplace_back())) return std::nullopt;
    }
    for (const XMLElement* group : childrenOf(*root, "objectgroup")) {
        // Groups that share a name are joined in file order, and a group without objects still
        // gets its entry.
        auto& objects = map.objectGroups[attribute(*group, "name")];
        for (const XMLElement* object : childrenOf(*group, "object")) objects.push_back(readObject(*object, map));
    }
    return map;
}

const std::vector<TileObject>& TileMapInfo::objects(std::string_view group) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<TileObject> kNone;
    const auto found = objectGroups.find(group);
    return found == objectGroups.end() ? kNone : found->second;
}

const TileSetInfo* TileMapInfo::tileSetOf(uint32_t cell) const {
    const uint32_t id = cell & kTileIdMask;
    if (id == 0) return nullptr;
    // Takes the last set that starts at or below the id, which needs the sets in ascending order
    // of `firstId`. With sets starting at 1 and 101, cell 0x80000069 has id 105 and belongs to the
    // second.
    for (const TileSetInfo& set : std::views::reverse(tileSets)) {
        if (set.firstId <= id) return &set;
    }
    return nullptr;
}

}  // namespace qan
