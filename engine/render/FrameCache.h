#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Singleton.h"
#include "render/SpriteFrame.h"

namespace qan {

/// Where a picture is: in a file of its own, or in the sheet that a plist describes.
struct PictureSource {
    std::string path;
    bool isSheet = false;
};

/// Turns the name of a picture into a frame, loading its file or its sheet on first use. Frames stay until they are
/// removed, and removing one does not disturb the nodes that still show it. A sheet's file is read once: when a sweep
/// lets its picture go, its rectangles stay, so that naming one of its pictures again only loads the picture.
///
///     SpriteFrame* board = FrameCache::sharedInstance().frame("ui_board1.png");
///
/// A sheet is a plist with "texture", the name of a picture file beside it, and "frames", which gives for each name
/// "x", "y", "width", "height" and optionally "insets", a string of "left top right bottom".
class FrameCache : public Singleton<FrameCache> {
public:
    using Locator = std::function<std::optional<PictureSource>(const std::string& name)>;

    /// Says where pictures are. A name that the locator does not know is tried as the path of a file.
    void setLocator(Locator locator) { m_locator = std::move(locator); }

    /// Null, with an error in the log, when there is no such picture.
    SpriteFrame* frame(const std::string& name);
    /// For a picture that need not exist: null, silently, when it does not.
    SpriteFrame* find(const std::string& name);

    /// Makes a sheet's frames known; a second call does nothing. False, with an error in the log, for a bad sheet.
    bool addSheet(const std::string& plistPath);
    /// Forgets the sheet wholly, its rectangles too.
    void removeSheet(const std::string& plistPath);
    void remove(const std::string& name);
    /// Forgets the frames of the sheets and the pictures that nothing shows, unless the texture cache keeps their
    /// files. The sheets' rectangles stay.
    void removeUnused();
    /// For when files on the search paths have been replaced.
    void clear();

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  ///< empty for a file of its own
    };

    /// What a sheet's file says.
    struct Sheet {
        struct Frame {
            std::string name;
            Rect rect;
            std::optional<Insets> insets;
        };
        std::string texturePath;
        std::vector<Frame> frames;
    };

    void load(const std::string& name);
    const Sheet* readSheet(const std::string& plistPath);

    Locator m_locator;
    std::unordered_map<std::string, Entry> m_frames;
    std::unordered_set<std::string> m_wholeSheets;
    std::unordered_map<std::string, Sheet> m_sheets;
    /// The sheet that each name of a read sheet lies in.
    std::unordered_map<std::string, std::string> m_sheetOf;
};

}  // namespace qan
