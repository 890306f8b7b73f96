/*
 * Checks when pictures are read, decoded, reported and let go of. Prefetching starts the decoding,
 * and texture later hands out the result or, with UntilDrawn, a texture that completes when it is
 * first shown or measured. The tests overwrite a file after it was loaded, so that the colour
 * drawn tells a cached picture from one read again. Sweeps drop what nothing holds, apart from
 * kept files and the spare room for those used last.
 */
#include "render/TextureCache.h"

#include <thread>

#include "support/DrawingTest.h"
#include "support/LoggedErrors.h"

namespace qan::test {
namespace {

class TextureCacheTest : public DrawingTest {
protected:
    TextureCacheTest() {
        addFile(kPicture, quarters());
        addFile(kOther, Image(3, 2, kBlue));
    }

    /// The colour that the picture shows in its upper right quarter.
    Color upperRight(const char* path) {
        // The sprite placed here stays in the scene after the call and holds its texture, so a
        // sweep must clear the scene first.
        m_root->removeAllChildren();
        place(create<Sprite>(create<SpriteFrame>(m_cache.texture(path))), {0, 0, 20, 20});
        render();
        return pixel(15, 15);
    }

    static constexpr const char* kPicture = "images/quarters.png";
    static constexpr const char* kOther = "images/blue.png";
    // The missing file stands in the middle, so a prefetch has to get past it to reach the last
    // one.
    static constexpr const char* kPaths[] = {kPicture, "images/missing.png", kOther};
    TextureCache& m_cache = TextureCache::sharedInstance();
};

TEST_F(TextureCacheTest, APrefetchedPictureIsTheFileAsItWasReadUntilItIsRemoved) {
    m_cache.prefetch(kPaths);
    // Overwritten right after the prefetch, yet the old picture must show: the bytes were read
    // during the call, even if the decoding ends later.
    addFile(kPicture, Image(20, 20, kBlue));
    EXPECT_EQ(upperRight(kPicture), kGreen);
    EXPECT_EQ(m_cache.texture(kOther)->size(), Size(3, 2));
    // Repeated requests give one and the same texture.
    EXPECT_EQ(m_cache.texture(kPicture), m_cache.texture(kPicture));

    m_cache.remove(kPicture);
    EXPECT_EQ(upperRight(kPicture), kBlue);

    // A decoding that nobody took yet goes too.
    addFile(kPicture, quarters());
    m_cache.remove(kPicture);
    m_cache.prefetch(kPaths);
    addFile(kPicture, Image(20, 20, kYellow));
    // Had the decoding survived, the next line would find the green of the prefetched file.
    m_cache.clear();
    EXPECT_EQ(upperRight(kPicture), kYellow);
}

TEST_F(TextureCacheTest, AMissingOrBrokenFileIsReportedWhenItIsShownNotWhenItIsPrefetched) {
    ASSERT_TRUE(Files::sharedInstance().replace(m_package.path() / "images/broken.png", "no picture"));
    constexpr const char* kBad[] = {"images/missing.png", "images/broken.png"};
    LoggedErrors errors;
    m_cache.prefetch(kBad);
    EXPECT_THAT(errors.take(), testing::IsEmpty());
    for (const char* path : kBad) {
        EXPECT_FALSE(m_cache.texture(path));
        // Exactly one error per file, even though the prefetch had already failed on it in
        // silence.
        EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

TEST_F(TextureCacheTest, APictureTakenUntilDrawnIsDecodedWhenItIsFirstShownOrMeasured) {
    ASSERT_TRUE(Files::sharedInstance().replace(m_package.path() / "images/broken.png", "no picture"));
    constexpr const char* kAhead[] = {kPicture, kOther, "images/broken.png"};
    m_cache.prefetch(kAhead);
    LoggedErrors errors;
    Texture* picture = m_cache.texture(kPicture, TextureCache::Wait::UntilDrawn);
    Texture* broken = m_cache.texture("images/broken.png", TextureCache::Wait::UntilDrawn);
    // Even the broken file gives a texture here, because nobody has waited for its decoding yet.
    ASSERT_TRUE(picture && broken);
    EXPECT_THAT(errors.take(), testing::IsEmpty());

    EXPECT_EQ(upperRight(kPicture), kGreen);
    // The ordinary request finds the texture handed out earlier, not a second one.
    EXPECT_EQ(m_cache.texture(kPicture), picture);
    // Asking for the size is enough to complete the decoding; nothing is drawn.
    EXPECT_EQ(m_cache.texture(kOther, TextureCache::Wait::UntilDrawn)->size(), Size(3, 2));
    // A file that is no picture shows nothing, and says so as it is first shown.
    EXPECT_EQ(upperRight("images/broken.png"), kBlack);
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("images/broken.png")));
    // A failed texture still has a size, 1 by 1, so code that measures it gets no zero.
    EXPECT_EQ(broken->size(), Size(1, 1));
    while (m_cache.isDecoding()) std::this_thread::yield();
}

TEST_F(TextureCacheTest, LetsGoOfWhatNothingShowsUnlessItIsKeptOrAmongTheSparedLastUsed) {
    // Pictures of 64 bytes each, which the sweeps find red or, read again, blue.
    constexpr const char* kFirst = "images/first.png";
    constexpr const char* kSecond = "images/second.png";
    constexpr const char* kKept[] = {"images/kept.png"};
    for (const char* path : {kFirst, kSecond, kKept[0]}) {
        // 4 by 4 pixels of four bytes make the 64 bytes.
        addFile(path, Image(4, 4, kRed));
        ASSERT_TRUE(m_cache.texture(path));
        addFile(path, Image(4, 4, kBlue));
    }
    m_cache.keep(kKept);
    // Held by this reference alone, outside the scene, which must be enough to keep its texture
    // through both sweeps.
    const RefPtr<Sprite> shown = create<Sprite>(create<SpriteFrame>(m_cache.texture(kPicture)));
    m_cache.texture(kSecond);
    drainAutoreleasePool();
    const auto sweep = [&](std::size_t spareBytes) {
        // Scene and pool are emptied first, since a reference left in either would make a picture
        // count as shown.
        m_root->removeAllChildren();
        drainAutoreleasePool();
        m_cache.removeUnused(spareBytes);
    };

    // The second was asked for last, and the spare room takes one picture.
    sweep(64);
    EXPECT_EQ(upperRight(kFirst), kBlue);
    // Still red, so it was spared. The kept picture is as large and survived as well, so it takes
    // nothing from the 64 bytes of spare room.
    EXPECT_EQ(upperRight(kSecond), kRed);
    EXPECT_EQ(upperRight(kKept[0]), kRed);
    sweep(0);
    EXPECT_EQ(upperRight(kSecond), kBlue);
    EXPECT_EQ(upperRight(kKept[0]), kRed);
    // The same texture the sprite has held since before the sweeps, so the file was not loaded a
    // second time.
    EXPECT_EQ(m_cache.texture(kPicture), shown->texture());
}

TEST_F(TextureCacheTest, WhatASceneAskedForIsHeldThroughSweepsWhenItComesAgain) {
    constexpr const char* kKept[] = {"images/kept.png"};
    addFile(kKept[0], Image(4, 4, kRed));
    m_cache.keep(kKept);
    ASSERT_TRUE(m_cache.texture(kOther));
    // A position in the count of requests; usedSince reports what was asked for after it.
    const std::uint64_t mark = m_cache.uses();
    // The picture is asked for twice but must be listed once.
    for (const char* path : {kPicture, kKept[0], kPicture}) ASSERT_TRUE(m_cache.texture(path));
    std::vector<std::string> used = m_cache.usedSince(mark);
    EXPECT_THAT(used, testing::ElementsAre(kPicture)) << "asked for before the mark, or kept";
    // The last frame drawn keeps what it showed.
    const auto sweep = [&] {
        m_root->removeAllChildren();
        // Drawing the empty scene replaces that last frame, so it no longer holds the textures.
        render();
        drainAutoreleasePool();
        m_cache.removeUnused(0);
    };

    sweep();
    // Confirms that the sweep dropped the picture; hold has to load it again, now from the blue
    // file.
    ASSERT_FALSE(m_cache.isLoaded(kPicture));
    addFile(kPicture, Image(20, 20, kBlue));
    used.emplace_back("images/missing.png");
    LoggedErrors errors;
    // The missing file is skipped without an error or an empty entry, so one texture comes back
    // for two paths.
    std::vector<RefPtr<Texture>> held = m_cache.hold(used);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(m_cache.isLoaded(kPicture));
    sweep();
    // The caller's reference alone carried the texture through the sweep.
    EXPECT_EQ(m_cache.texture(kPicture), held[0]);
    EXPECT_EQ(upperRight(kPicture), kBlue);
    EXPECT_THAT(errors.take(), testing::IsEmpty());

    held.clear();
    sweep();
    EXPECT_FALSE(m_cache.isLoaded(kPicture)) << "let go of once nothing holds it";
}

TEST_F(TextureCacheTest, EndsWhileItIsStillDecoding) {
    // A large picture, so that the decoding is likely still running when the cache is destroyed.
    addFile(kPicture, Image(2000, 2000, kRed));
    m_cache.prefetch(kPaths);
    purgeSingletons();
    // The purge also takes the Files instance with its package root, which the new one needs
    // before it can find the picture.
    Files::sharedInstance().setPackageRoot(m_package.path());
    // Asks for the instance anew, because m_cache still refers to the one from before the purge.
    EXPECT_EQ(TextureCache::sharedInstance().texture(kPicture)->size(), Size(2000, 2000));
}

}  // namespace
}  // namespace qan::test
