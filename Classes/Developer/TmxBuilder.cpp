/*
 * Writes and adjusts tile maps as XML through tinyxml2, taking picture sizes from a plist sheet.
 * buildTileMap() makes a map from nothing and fitTileMap() reworks an existing one; both enter a
 * tile's size and offset through setSize(), so the two agree. No file is touched here: text goes
 * in and text comes out.
 */
#include "Developer/TmxBuilder.h"

#include <tinyxml2.h>

#include "core/Log.h"
#include "io/Plist.h"

namespace qan {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

constexpr size_t kSheetPrefix = 7;
constexpr size_t kPictureSuffix = 4;
constexpr int kMapTiles = 40;

struct FrameSize {
    int width = 0;
    int height = 0;
};

// Fractions are cut off, and a frame without two numbers counts as 0 x 0.
FrameSize sizeOf(const Plist& frame) {
    const std::vector<float> size = frame["sourceSize"].asNumbers();
    if (size.size() < 2) return {};
    return {static_cast<int>(size[0]), static_cast<int>(size[1])};
}

void setSize(XMLElement& tileset, FrameSize size) {
    tileset.SetAttribute("tilewidth", size.width);
    tileset.SetAttribute("tileheight", size.height);
    XMLElement* offset = tileset.FirstChildElement("tileoffset");
    if (!offset) offset = tileset.InsertNewChildElement("tileoffset");
    offset->SetAttribute("x", 0);
    // A frame taller than the grid is shifted by the difference: a height of 100 gives 100 - 25 =
    // 75, and one of 25 gives 0.
    offset->SetAttribute("y", size.height - kTileSize);
    if (XMLElement* image = tileset.FirstChildElement("image")) {
        image->SetAttribute("width", size.width);
        image->SetAttribute("height", size.height);
    }
}

std::string textOf(const XMLDocument& document) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The text belongs to the printer, so it is copied into the returned string before the printer
    // goes.
    return printer.CStr();
}

}  // namespace

std::string tilesetName(std::string_view frame) {
    // At least 12 characters are needed. Of the 15 in scene10tree.png, 15 - 7 - 4 = 4 are kept:
    // tree.
    if (frame.size() <= kSheetPrefix + kPictureSuffix) return {};
    return std::string(frame.substr(kSheetPrefix, frame.size() - kSheetPrefix - kPictureSuffix));
}

std::string buildTileMap(const Plist& sheet, const std::string& sheetFile, const std::string& pictureFile) {
    XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    XMLElement* map = document.NewElement("map");
    document.InsertEndChild(map);
    map->SetAttribute("version", "1.0");
    map->SetAttribute("orientation", "orthogonal");
    map->SetAttribute("width", kMapTiles);
    map->SetAttribute("height", kMapTiles);
    map->SetAttribute("tilewidth", kTileSize);
    map->SetAttribute("tileheight", kTileSize);

    const Plist::Entries& frames = sheet["frames"].entries();
    XMLElement* properties = map->InsertNewChildElement("properties");
    const auto property = [properties](const std::string& name, const std::string& value) {
        XMLElement* element = properties->InsertNewChildElement("property");
        element->SetAttribute("name", name.c_str());
        element->SetAttribute("value", value.c_str());
    };
    property("plistcount", "1");
    property("plist1", sheetFile);
    property("png1", pictureFile);
    property("gidcount", std::to_string(frames.size()));

    int firstGid = 1;
    // Each tileset takes a single id, so the ids run without gaps: three frames get firstgid 1, 2
    // and 3, and gidcount is 3.
    for (const auto& [name, frame] : frames) {
        XMLElement* tileset = map->InsertNewChildElement("tileset");
        tileset->SetAttribute("firstgid", firstGid++);
        tileset->SetAttribute("name", tilesetName(name).c_str());
        // Put in before the image, since setSize() would otherwise append it after.
        tileset->InsertNewChildElement("tileoffset");
        XMLElement* image = tileset->InsertNewChildElement("image");
        image->SetAttribute("source", name.c_str());
        setSize(*tileset, sizeOf(frame));
    }
    return textOf(document);
}

std::optional<std::string> fitTileMap(std::string_view text, const Plist& sheet) {
    XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        return std::nullopt;
    }
    const Plist& frames = sheet["frames"];
    XMLElement* map = document.RootElement();
    for (XMLElement* tileset = map->FirstChildElement(); tileset;) {
        // Read before the element may be deleted, as a deleted one can no longer name its sibling.
        XMLElement* next = tileset->NextSiblingElement();
        const XMLElement* image = tileset->FirstChildElement("image");
        const char* source = image ? image->Attribute("source") : nullptr;
        if (std::string_view(tileset->Name()) == "tileset") {
            log::info("image source {}", source ? source : "");
            if (source && frames[source]) {
                log::info("in plist, modify");
                setSize(*tileset, sizeOf(frames[source]));
            } else {
                log::info("not in plist, rm");
                // A tileset without an image or source goes too. Those that stay keep their
                // firstgid, so the ids used in the map are not renumbered.
                map->DeleteChild(tileset);
            }
        }
        tileset = next;
    }
    return textOf(document);
}

}  // namespace qan
