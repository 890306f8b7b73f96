#pragma once

#include <string>
#include <unordered_map>

#include "core/Singleton.h"

namespace qan {

class Sprite;
class SpriteFrame;

/// Knows from the package's index whether a picture is a file of its own or lies in a sheet, and in which. The index is
/// read once, when the first picture that is not a file is asked for, so an update that came before then counts.
class AssetLoader : public Singleton<AssetLoader> {
public:
    AssetLoader();

    static AssetLoader& getInstance() { return sharedInstance(); }
    /// Lets the engine find every picture by its name, so that `create<Sprite>(name)` and layouts can use sheets.
    static void install();

    // Null, with an error in the log, when there is no such picture.
    static Sprite* createSprite(const std::string& name);
    static SpriteFrame* getSpriteFrame(const std::string& name);

    bool fileExists(const std::string& name) const { return m_fileIndexes.contains(name); }
    // The files of the sheet that holds a picture; empty when it is in none.
    std::string getTexturePlist(const std::string& name) const;
    std::string getTextureImage(const std::string& name) const;

private:
    using Table = std::unordered_map<std::string, std::string>;

    Table m_fileIndexes;
    Table m_fileNames;  // By index.
    Table m_plistIndexes;
    Table m_imageIndexes;
};

}  // namespace qan
