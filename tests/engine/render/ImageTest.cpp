#include "render/Image.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/Paths.h"

namespace qan::test {
namespace {

constexpr Color kHalfBlue = kBlue.withAlpha(128);

/// The bytes of a PNG file of `image`.
std::string pngOf(const Image& image) {
    const TempDir folder;
    const auto path = folder.path() / "picture.png";
    EXPECT_TRUE(image.savePng(path));
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// A decoded picture keeps the decoder's pixels rather than a copy of them; copies of it must still be its own.
TEST(Image, ADecodedPictureIsAValueOfItsOwn) {
    Image drawn(4, 2, kRed);
    drawn.setPixel(3, 1, kHalfBlue);
    std::optional<Image> decoded = Image::decode(pngOf(drawn));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 4);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixel(0, 0), kRed);
    EXPECT_EQ(decoded->pixel(3, 1), kHalfBlue);

    Image copy = *decoded;
    copy.setPixel(0, 0, kGreen);
    Image assigned(1, 1);
    assigned = *decoded;
    assigned.setPixel(1, 0, kGreen);
    EXPECT_EQ(decoded->pixel(0, 0), kRed);
    EXPECT_EQ(decoded->pixel(1, 0), kRed);
    EXPECT_EQ(copy.pixel(1, 0), kRed);
    EXPECT_EQ(assigned.pixel(0, 0), kRed);

    const Image moved = std::move(copy);
    EXPECT_EQ(moved.pixel(0, 0), kGreen);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): what a move leaves is empty
    EXPECT_EQ(copy.width(), 0);

    EXPECT_FALSE(Image::decode("no picture"));
}

}  // namespace
}  // namespace qan::test
