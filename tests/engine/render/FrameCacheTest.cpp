/*
 * Checks how named pictures are found, shared, swept and forgotten, with a sheet that holds one
 * picture, blue.png, cut out of ui.png. Sheets enter the cache by addSheet or through the locator,
 * and sprites then hold the frames they show. Frames are swept by the texture cache's
 * removeUnused, so several tests drive both caches. Weak pointers tell whether a frame is gone,
 * but only after the autorelease pool has been drained.
 */
#include "render/FrameCache.h"

#include "render/TextureCache.h"

#include "support/DrawingTest.h"
#include "support/LoggedErrors.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

class FrameCacheTest : public DrawingTest {
protected:
    FrameCacheTest() {
        addFile("images/ui.png", quarters());
        // The sheet names its texture relative to its own folder: \"ui.png\" becomes
        // images/ui.png.
        addPlist("images/ui.plist", R"(
            <key>texture</key><string>ui.png</string>
            <key>frames</key><dict><key>blue.png</key><dict>
                <key>x</key><integer>1</integer><key>y</key><integer>11</integer>
                <key>width</key><integer>8</integer><key>height</key><integer>7</integer>
                <key>insets</key><string>1 2 3 4</string>
            </dict></dict>)");
    }

    FrameCache& m_cache = FrameCache::sharedInstance();
};

TEST_F(FrameCacheTest, LoadsASheetWhenOneOfItsPicturesIsFirstNamed) {
    m_cache.setLocator([](const std::string& name) -> std::optional<PictureSource> {
        if (name == "blue.png") return PictureSource{"images/ui.plist", true};
        return std::nullopt;
    });
    auto* sprite = create<Sprite>("blue.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), Size(8, 7));
    EXPECT_EQ(sprite->frame()->insets(), (Insets{1, 2, 3, 4}));
    // The whole picture, asked for by path, and the piece cut from the sheet share one texture
    // rather than loading the file twice.
    EXPECT_EQ(m_cache.frame("images/ui.png")->texture(), sprite->texture());

    // Removing one picture is no ban on it: the next search goes through the locator and finds it
    // again.
    m_cache.remove("blue.png");
    EXPECT_TRUE(m_cache.find("blue.png"));
}

TEST_F(FrameCacheTest, ARemovedSheetIsForgottenButItsSpritesStillDraw) {
    ASSERT_TRUE(m_cache.addSheet("images/ui.plist"));
    place(create<Sprite>("blue.png"), {0, 0, 8, 7});
    m_cache.removeSheet("images/ui.plist");
    // Until the pool is drained, it may hold references that would keep the frame alive whatever
    // the sprite does.
    drainAutoreleasePool();
    EXPECT_FALSE(m_cache.find("blue.png"));
    render();
    EXPECT_EQ(pixel(4, 3), kBlue);
}

TEST_F(FrameCacheTest, ForgetsTheSheetsAndPicturesThatNothingShowsUnlessTheirFilesAreKept) {
    addFile("images/own.png", Image(2, 2, kRed));
    addFile("images/kept.png", Image(2, 2, kRed));
    constexpr const char* kKept[] = {"images/kept.png"};
    TextureCache::sharedInstance().keep(kKept);
    ASSERT_TRUE(m_cache.addSheet("images/ui.plist"));
    const WeakPtr<SpriteFrame> sheet = m_cache.find("blue.png");
    const WeakPtr<SpriteFrame> own = m_cache.find("images/own.png");
    const WeakPtr<SpriteFrame> kept = m_cache.find("images/kept.png");
    // A strong reference, since this sprite is in no scene and would go with the pool. Through its
    // frame it keeps the sheet in use, while nothing holds images/own.png.
    RefPtr<Sprite> shown = create<Sprite>("blue.png");
    drainAutoreleasePool();

    // The argument is the room, in bytes, for unused pictures; 0 spares none.
    TextureCache::sharedInstance().removeUnused(0);
    EXPECT_TRUE(sheet && kept);
    EXPECT_FALSE(own);
    // The same frame as before, not a new one made from the file.
    EXPECT_EQ(m_cache.find("blue.png"), sheet.get());

    shown = nullptr;
    TextureCache::sharedInstance().removeUnused(0);
    EXPECT_FALSE(sheet);
    EXPECT_EQ(m_cache.find("images/kept.png"), kept.get());
}

TEST_F(FrameCacheTest, ASweptSheetKeepsItsRectanglesUntilItIsRemoved) {
    // No locator: only what the cache remembers can find the sheet's pictures.
    m_cache.setLocator(nullptr);
    ASSERT_TRUE(m_cache.addSheet("images/ui.plist"));
    const WeakPtr<SpriteFrame> before = m_cache.find("blue.png");
    drainAutoreleasePool();
    TextureCache::sharedInstance().removeUnused(0);
    // The test means something only if the frame is really gone; otherwise the sprite below would
    // just share it.
    ASSERT_FALSE(before);

    // Had the file been read again, the picture would have this other rectangle.
    addPlist("images/ui.plist", R"(
        <key>texture</key><string>ui.png</string>
        <key>frames</key><dict><key>blue.png</key><dict>
            <key>x</key><integer>0</integer><key>y</key><integer>10</integer>
            <key>width</key><integer>3</integer><key>height</key><integer>2</integer>
        </dict></dict>)");
    auto* again = create<Sprite>("blue.png");
    ASSERT_TRUE(again);
    // The size is that of the first file, so the rectangle came from memory and only the texture
    // was loaded anew.
    EXPECT_EQ(again->size(), Size(8, 7));
    EXPECT_EQ(again->frame()->insets(), (Insets{1, 2, 3, 4}));
    place(again, {0, 0, 8, 7});
    render();
    EXPECT_EQ(pixel(4, 3), kBlue);

    // Removing the sheet, or clearing the cache, forgets its rectangles: the next use reads the file.
    for (const auto forget : {+[] { FrameCache::sharedInstance().removeSheet("images/ui.plist"); },
                              +[] { FrameCache::sharedInstance().clear(); }}) {
        // The unary plus turns each lambda into a plain function pointer, which gives the two
        // entries one type, as a braced list needs.
        forget();
        EXPECT_FALSE(m_cache.find("blue.png"));
        ASSERT_TRUE(m_cache.addSheet("images/ui.plist"));
        EXPECT_EQ(m_cache.find("blue.png")->rect(), (Rect{0, 10, 3, 2}));
    }
}

TEST_F(FrameCacheTest, AMissingOrBrokenPictureIsAnErrorUnlessItWasOnlyLookedFor) {
    LoggedErrors errors;
    // A search is silent, and its failure must not keep the later use of the same name from
    // reporting an error.
    EXPECT_FALSE(m_cache.find("nothing.png"));
    EXPECT_TRUE(errors.take().empty());
    // One name has no file; the other is a file that exists but holds no picture.
    for (const char* name : {"nothing.png", "images/ui.plist"}) {
        EXPECT_FALSE(create<Sprite>(name));
        EXPECT_THAT(errors.take(), testing::Contains(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace qan::test
