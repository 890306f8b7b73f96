/*
 * Decides whether an instance has an introducing picture due, and pops pictures up. The table ties
 * instances to pictures, and the counts of shows are kept in the user defaults under each entry's
 * key, so they survive a restart. Taking a picture and showing it are separate steps, and only
 * taking counts.
 */
#include "Map/FeaturePictures.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "Map/QNGuideImage.h"
#include "UI/Popup.h"
#include "core/Clock.h"
#include "io/UserDefaults.h"

namespace qan {
namespace {

constexpr int kShowsPerDay = 3;
constexpr char kDayKey[] = "AdDay";

struct FeaturePicture {
    const char* countKey;
    const char* picture;
    // Pairs of level position and instance id; {2, 5} is instance 5 of the second level.
    std::array<std::pair<int, int>, 3> instances;
};

constexpr FeaturePicture kPictures[] = {
    {"Ad1", "images/guide/guide_starup.jpg", {{{1, 4}, {2, 4}, {4, 4}}}},
    {"Ad2", "images/guide/guide_strict.jpg", {{{2, 5}, {4, 6}, {5, 5}}}},
    {"Ad3", "images/guide/guide_pvp.jpg", {{{3, 1}, {4, 3}, {5, 6}}}},
    {"Ad4", "images/guide/guide_fetter.jpg", {{{5, 4}, {6, 3}, {7, 2}}}},
};

/// The day of the month, by the local clock.
int GetDay() {
    const std::time_t now = Clock::sharedInstance().unixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

void resetCountsOnNewDay(UserDefaults& defaults) {
    const int today = GetDay();
    // One stored day serves all the counts, so they start over together.
    if (defaults.getInt(kDayKey) == today) return;
    for (const FeaturePicture& entry : kPictures) defaults.setInt(entry.countKey, 0);
    defaults.setInt(kDayKey, today);
}

}  // namespace

std::optional<std::string> takeFeaturePicture(int levelPosition, int instId) {
    const auto entry = std::ranges::find_if(kPictures, [&](const FeaturePicture& each) {
        return std::ranges::count(each.instances, std::pair(levelPosition, instId)) > 0;
    });
    if (entry == std::end(kPictures)) return std::nullopt;

    UserDefaults& defaults = UserDefaults::sharedInstance();
    // Has to come before the count is read, or yesterday's shows would count today.
    resetCountsOnNewDay(defaults);
    const int count = defaults.getInt(entry->countKey);
    // Counts of 0, 1 and 2 let the picture through; 3 stops it.
    if (count >= kShowsPerDay) return std::nullopt;
    defaults.setInt(entry->countKey, count + 1);
    return entry->picture;
}

void showFeaturePicture(const std::string& picture, std::function<void()> onTap) {
    auto* image = create<QNGuideImage>(picture);
    if (!image) return;
    // A picture with a follow-up waits for the tap, since only the tap runs `onTap`.
    image->m_autoClose = !onTap;
    image->setTouchCall([image, onTap = std::move(onTap)] {
        closePopup(*image);
        if (onTap) onTap();
    });
    showPopup(image, PopIn::No);
}

}  // namespace qan
