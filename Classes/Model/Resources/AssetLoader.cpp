/*
 * Answers which sheet holds a picture that is not a file of its own, using tables built from the
 * package's index. The constructor joins the index's parallel arrays into those tables, and a
 * lookup then takes two steps: from a picture's name to a file index, and from that index to a
 * file name. The frame cache receives `locate` as its way to find pictures. `locate` tries a plain
 * file first and touches the loader only when that fails, which is what puts off reading the
 * index.
 */
#include "Resources/AssetLoader.h"

#include <json/json.h>

#include <sstream>

#include "core/Log.h"
#include "io/Files.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr char kIndexFile[] = "resource_list.json";

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Whatever goes wrong, the caller gets an empty object, so the tables stay empty and the game runs
// on with plain files alone.
Json::Value readIndex() {
    std::istringstream text(Files::sharedInstance().read(kIndexFile).value_or(""));
    try {
        Json::Value index;
        if (Json::parseFromStream(Json::CharReaderBuilder(), text, &index, nullptr) && index.isObject()) return index;
    } catch (const Json::Exception&) {
        // This is how the reader refuses a text that nests too deeply.
    }
    log::error("{} is missing or malformed", kIndexFile);
    return Json::objectValue;
}

/// Pairs two of the index's arrays up by position, leaving out the positions at which one has no string.
Pairs pairUp(const Json::Value& index, const char* keysName, const char* valuesName) {
    const Json::Value& keys = index[keysName];
    const Json::Value& values = index[valuesName];
    Pairs pairs;
    // A position past the end of a shorter `values` reads as null and is left out: three keys with
    // two values give two pairs and an error in the log. Surplus values are ignored without one.
    for (Json::ArrayIndex at = 0; keys.isArray() && values.isArray() && at < keys.size(); ++at) {
        if (keys[at].isString() && values[at].isString())
            pairs.emplace_back(keys[at].asString(), values[at].asString());
    }
    if (pairs.size() != keys.size()) log::error("{}: {} does not match {}", kIndexFile, valuesName, keysName);
    return pairs;
}

std::string lookUp(const std::unordered_map<std::string, std::string>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

std::optional<PictureSource> locate(const std::string& name) {
    if (Files::sharedInstance().exists(name)) return PictureSource{name};
    const std::string sheet = AssetLoader::getInstance().getTexturePlist(name);
    if (sheet.empty()) return std::nullopt;
    return PictureSource{sheet, true};
}

}  // namespace

AssetLoader::AssetLoader() {
    const Json::Value index = readIndex();
    const Pairs files = pairUp(index, "file_name", "file_index");
    for (const auto& [name, fileIndex] : files) m_fileIndexes[name] = fileIndex;
    // Needs the finished first table. A name listed with index 3 and later with 7 is filed under 7
    // alone, and when two names share an index the first keeps it.
    for (const auto& file : files) m_fileNames.try_emplace(m_fileIndexes[file.first], file.first);
    for (const auto& [name, plist] : pairUp(index, "texture_name", "texture_plist")) m_plistIndexes[name] = plist;
    for (const auto& [name, image] : pairUp(index, "texture_name", "texture_image")) m_imageIndexes[name] = image;
}

void AssetLoader::install() {
    FrameCache::sharedInstance().setLocator(locate);
}

Sprite* AssetLoader::createSprite(const std::string& name) {
    SpriteFrame* frame = getSpriteFrame(name);
    return frame ? create<Sprite>(frame) : nullptr;
}

SpriteFrame* AssetLoader::getSpriteFrame(const std::string& name) {
    // Setting the locator again is harmless, and makes this work even if nobody called `install`
    // before.
    install();
    return FrameCache::sharedInstance().frame(name);
}

std::string AssetLoader::getTexturePlist(const std::string& name) const {
    return lookUp(m_fileNames, lookUp(m_plistIndexes, name));
}

std::string AssetLoader::getTextureImage(const std::string& name) const {
    return lookUp(m_fileNames, lookUp(m_imageIndexes, name));
}

}  // namespace qan
