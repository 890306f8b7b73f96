/*
 * Constructing the manager asks the texture cache for the town's backdrop and adds the common
 * sprite sheets to the frame cache, before other code looks up their frames by name.
 */
#include "Resources/QNResourceManager.h"

#include "render/FrameCache.h"
#include "render/TextureCache.h"

namespace qan {
namespace {

constexpr char kTownBackdrop[] = "images/mainland/mainland_ditu.jpg";
constexpr const char* kMainSheets[] = {
    "images/commonui.plist",   "images/ui_gamemenu.plist", "images/mainland/homeland.plist",
    "images/ui_petlist.plist", "images/ui_result.plist",
};

}  // namespace

QNResourceManager::QNResourceManager() {
    TextureCache::sharedInstance().texture(kTownBackdrop);
    for (const char* sheet : kMainSheets) FrameCache::sharedInstance().addSheet(sheet);
}

}  // namespace qan
