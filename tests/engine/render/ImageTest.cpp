/*
 * Encodes drawn images as PNG or JPEG bytes in memory, decodes them again and compares the pixels.
 * The PNG bytes come from Image's own savePng by way of a temporary file, the JPEG bytes straight
 * from libjpeg. PNG is lossless and compared exactly, while JPEG colours are compared with a
 * tolerance. Broken input must give an empty optional.
 */
#include "render/Image.h"

#include <gmock/gmock.h>
// The JPEG library's header needs the standard types before it.
#include <jpeglib.h>
#include <cstdio>

#include <cstdlib>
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
    // Binary mode keeps line-end translation from altering the bytes.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The bytes of a JPEG file of `image`, in colour or in shades of grey.
std::string jpegOf(const Image& image, J_COLOR_SPACE space = JCS_YCbCr) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The handler must be set before jpeg_create_compress, which may already report errors through
    // it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself. The caller must
    // release it with free, as done below.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = image.width();
    info.image_height = image.height();
    info.input_components = Image::kBytesPerPixel;
    // The four-byte input format is an extension of libjpeg-turbo; the alpha byte is ignored. It
    // must be set before jpeg_set_defaults, which reads it.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    // Replaces the colour space that the defaults chose, so it has to follow them; the same goes
    // for the quality.
    jpeg_set_colorspace(&info, space);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        // The library takes rows by non-const pointer but only reads them.
        auto* row = const_cast<JSAMPLE*>(image.row(y).data());
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Pointer and size are final only after jpeg_finish_compress, and the bytes must be copied
    // before they are freed.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

MATCHER_P(IsNear, expected, "") {
    // JPEG is lossy even at quality 95, so a channel may be off by 6. The alpha must be exactly
    // 255.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && arg.a == 255;
}

TEST(Image, AJpegOfColoursOrGreysDecodesToOpaquePixelsAndABrokenOneToNothing) {
    Image drawn(32, 16, kRed);
    // The seam at x 16 falls between 16-pixel blocks, so no block mixes red and blue. The samples
    // at x 4 and 27 stay well clear of it.
    drawn.paste(16, 0, Image(16, 16, kBlue));
    const struct {
        J_COLOR_SPACE space;
        Color left;
        Color right;
    } cases[] = {
        {JCS_YCbCr, kRed, kBlue},
        {JCS_GRAYSCALE, {76, 76, 76}, {29, 29, 29}},
    };
    for (const auto& [space, left, right] : cases) {
        const std::optional<Image> decoded = Image::decode(jpegOf(drawn, space));
        ASSERT_TRUE(decoded) << space;
        EXPECT_EQ(decoded->width(), 32);
        EXPECT_EQ(decoded->height(), 16);
        EXPECT_TRUE(decoded->isOpaque());
        EXPECT_THAT(decoded->pixel(4, 4), IsNear(left)) << space;
        EXPECT_THAT(decoded->pixel(27, 12), IsNear(right)) << space;
    }
    // Cut off inside the header tables, the data still starts like a JPEG, so it is the decoder
    // that has to fail cleanly.
    EXPECT_FALSE(Image::decode(jpegOf(drawn).substr(0, 40)));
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
    // Assignment must also let go of pixels the target already has, unlike the copy construction
    // above.
    Image assigned(1, 1);
    assigned = *decoded;
    assigned.setPixel(1, 0, kGreen);
    // The writes to both copies must show in neither the source nor the other copy.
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
