#include "Login/QNResourceManager.h"

#include <algorithm>
#include <span>

#include "render/FrameCache.h"
#include "render/TextureCache.h"

namespace qan {
namespace {

constexpr char kTownBackdrop[] = "images/mainland/mainland_ditu.jpg";
constexpr const char* kMainSheets[] = {
    "images/commonui.plist",   "images/ui_gamemenu.plist", "images/mainland/homeland.plist",
    "images/ui_petlist.plist", "images/ui_result.plist",
};
/// The pictures of the sheets above and the town's backdrop, decoded on threads of their own while the title shows.
constexpr const char* kMainPictures[][4] = {
    {"images/commonui.png", "images/ui_petlist.png", "images/ui_result.png"},
    {"images/ui_gamemenu.png", kTownBackdrop},
    {"images/mainland/homeland.png"},
};
/// The large sheets of the town's figures, the daily rewards, the map, the battle and its way in, the stages and their
/// charts, the items and talents that the town's panels show, and the roster's cards and the feats' standings, which
/// the town and a stage's rewards open over themselves; they are decoded while the player is on the title, so that
/// none of those screens waits for them as it opens.
constexpr const char* kSheetsAhead[][4] = {
    {"images/figures.png", "images/ui_logindays.png"},
    {"images/ui_pets.png", "images/ui_evil.png"},
    {"map/tiles.png", "images/fight.png", "images/battle.png", "effect/battle_wipe.png"},
    {"images/levels.png", "images/things.png"},
    {"images/levels/desk.jpg", "images/levels/chart1.jpg", "images/levels/chart2.jpg"},
};

/// Lists end at their first empty place.
std::span<const char* const> picturesOf(const auto& list) {
    return std::span(list).first(std::ranges::find(list, nullptr) - std::begin(list));
}

}  // namespace

QNResourceManager::QNResourceManager() {
    TextureCache& textures = TextureCache::sharedInstance();
    using Lists = std::span<const char* const[4]>;
    for (const Lists pictures : {Lists(kMainPictures), Lists(kSheetsAhead)}) {
        for (const auto& list : pictures) {
            textures.prefetch(picturesOf(list));
            textures.keep(picturesOf(list));
        }
    }
    for (const char* sheet : kMainSheets) FrameCache::sharedInstance().addSheet(sheet);
}

bool QNResourceManager::isReady() const {
    return !TextureCache::sharedInstance().isDecoding();
}

}  // namespace qan
