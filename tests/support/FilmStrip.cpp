/*
 * Steps the game through an effect, keeps a halved copy of each drawn frame, and pastes the copies
 * into one sheet. The frames are all held in memory until the sheet's size can be worked out from
 * their number.
 */
#include "support/FilmStrip.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "render/Image.h"
#include "support/GameDriver.h"
#include "support/OffscreenSurface.h"
#include "support/Paths.h"

namespace qan::test {
namespace {

constexpr int kColumns = 4;
/// A line between the frames, so that each can be told from the next.
constexpr int kGap = 4;

/// Each pixel the mean of a square of four.
Image halved(const Image& frame) {
    // Whole division drops an odd last row or column, which keeps 2 * x + 1 and 2 * y + 1 inside
    // the frame.
    Image half(frame.width() / 2, frame.height() / 2);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int sum[4] = {};
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Color c = frame.pixel(2 * x + dx, 2 * y + dy);
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                sum[3] += c.a;
            }
            half.setPixel(x, y,
                          Color{static_cast<uint8_t>(sum[0] / 4), static_cast<uint8_t>(sum[1] / 4),
                                static_cast<uint8_t>(sum[2] / 4), static_cast<uint8_t>(sum[3] / 4)});
        }
    }
    return half;
}

}  // namespace

void filmStrip(GameDriver& game, const std::string& name, float seconds, float every) {
    std::vector<Image> frames;
    // One more than the number of intervals, for the frame at the start: 2 s at every 0.5 s gives
    // 5 frames.
    const int count = static_cast<int>(std::floor(seconds / every)) + 1;
    std::string size;
    for (int n = 0; n < count; ++n) {
        if (n > 0) game.wait(every);
        const Image frame = game.draw().read();
        size = fmt::format("{}x{}", frame.width(), frame.height());
        frames.push_back(halved(frame));
    }
    const int width = frames.front().width();
    const int height = frames.front().height();
    // Rounded up, so 5 frames in 4 columns take 2 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // The last column and row have no gap after them: 5 halved frames of 100 x 50 need a sheet of
    // 412 x 104.
    Image sheet(kColumns * (width + kGap) - kGap, rows * (height + kGap) - kGap, kWhite);
    for (int n = 0; n < count; ++n) {
        sheet.paste((n % kColumns) * (width + kGap), (n / kColumns) * (height + kGap), frames[n]);
    }
    // The folder is named after the full frame's size, not the halved one.
    const auto path = screensDir() / size / (name + ".png");
    EXPECT_TRUE(sheet.savePng(path.string())) << "saving " << path;
}

}  // namespace qan::test
