#include "Login/QNResourceManager.h"

#include "render/FrameCache.h"
#include "render/TextureCache.h"

namespace qan {
namespace {

constexpr char kTownBackdrop[] = "images/mainland/mainland_ditu.jpg";
constexpr const char* kMainSheets[] = {
    "images/commonui.plist",   "images/ui_gamemenu.plist", "images/mainland/homeland.plist",
    "images/ui_petlist.plist", "images/ui_result.plist",
};
/// The large sheets of the town's figures, the daily rewards, the map, the battle, the stages, and the items and
/// talents that the town's panels show, which are decoded while the player is on the title, so that none of those
/// screens waits for them as it opens.
constexpr const char* kSheetsAhead[] = {
    "images/figures.png", "images/ui_logindays.png", "map/tiles.png",
    "images/fight.png",   "images/levels.png",       "images/things.png",
};

}  // namespace

QNResourceManager::QNResourceManager() {
    TextureCache::sharedInstance().texture(kTownBackdrop);
    for (const char* sheet : kMainSheets) FrameCache::sharedInstance().addSheet(sheet);
    TextureCache::sharedInstance().prefetch(kSheetsAhead);
}

}  // namespace qan
