/*
 * Checks how the resource cache finds, keeps, reloads and drops images, masks and fonts. The tests
 * write small pictures into the platform's files, ask the cache by name and move the clock by
 * hand. Two things decide what becomes of an image: when it was last used, together with the game
 * state at that time, and how long its changed file has been left alone.
 */
#include "engine/cache/hxResourceCache.h"
#include "framework/graphics/BitMask.h"
#include "framework/graphics/Image.h"
#include "framework/media/fonts/ImageFont.h"
#include "platform/Files.h"
#include "tests/engine/EngineTest.h"

namespace {

using namespace Testing;

struct ResourceCache : EngineTest {
    static hxResourceCache& Cache() { return *gHxResourceCache; }
    // The pointer is not checked, so the image has to exist.
    static int WidthOf(const char* name) { return Cache().GetImage(name)->m_iWidth; }

    // As a paint program would: the file store is not told.
    void Repaint(const std::string& file, int width)
    {
        WriteImage("scratch.png", width, width, {Argb::kRed, Argb::kGreen, Argb::kBlue});
        Os::CopyFile(platform.Files().Path("scratch.png"), platform.Files().Path(file));
        // Stands for the notice the system gives when a file changes; without it the cache would
        // not learn of the copy.
        platform.GetSystem().ReportChange(file);
    }
};

TEST_F(ResourceCache, SpellingsOfOneNameShareAnEntry)
{
    // The two alphas lie on either side of the mask's threshold: 0xAF is out and 0xB0 is in.
    WriteImage("art\\door.png", 2, 1, {0xAF000000, 0xB0000000});
    const Fw::Image* image = Cache().GetImage("art\\door.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Cache().GetImage("ART\\Door.PNG"), image);
    EXPECT_EQ(Cache().GetImage("art\\door"), image);
    EXPECT_FALSE(Cache().GetMask("art\\door")->Test(0, 0));
    EXPECT_TRUE(Cache().GetMask("art\\door")->Test(1, 0));
}

TEST_F(ResourceCache, AMissingImageIsTriedAgainButAMissingFontIsKept)
{
    EXPECT_EQ(Cache().GetImage(""), nullptr);
    EXPECT_EQ(Cache().GetImage("late"), nullptr);
    // The mask needs the same image, but the miss is reported once, as the text at the end shows.
    EXPECT_EQ(Cache().GetMask("late"), nullptr);
    EXPECT_FALSE(Cache().GetFont("late.txt").IsLoaded());
    WriteImage("late.png", 1, 1, {Argb::kRed});
    WriteBlockFont("late.txt");
    EXPECT_NE(Cache().GetImage("late"), nullptr);
    // The font file exists by now, yet the empty font from the first request is still handed out.
    EXPECT_FALSE(Cache().GetFont("late.txt").IsLoaded());
    EXPECT_EQ(DebugText(), "Missing image: late\nMissing font: late.txt\n");
}

TEST_F(ResourceCache, TrimDropsTheStalestImagesOfOtherStates)
{
    int state = 0;
    Cache().SetStateQuery([&] { return state; });
    // The estimate goes by the size alone, so a tiny image can stand in for a huge one.
    const auto use = [&](const std::string& name, int inState, int megabytes) {
        state = inState;
        WriteImage(name + ".png", 1, 1, {Argb::kRed});
        Fw::Image& image = *Cache().GetImage(name);
        image.m_iWidth = megabytes;
        // The estimate is 8 bytes a pixel: a height of 2^20 / 8 makes the width the number of
        // megabytes.
        image.m_iHeight = (1 << 20) / 8;
        // Gives the uses different times, so that their order is certain.
        Wait(10);
    };
    use("oldest but current", 2, 100);
    use("used again", 1, 110);
    use("stalest", 1, 120);
    use("used again", 1, 110);
    state = 2;
    // Of 330 MB the 120 of "stalest" go. The 100 MB image is older but belongs to the current
    // state, and the 110 MB one was used later.
    Cache().Trim();
    EXPECT_EQ(Cache().GetMemoryUseMB(), 210);

    // 5000 MB exceed what 32 bits can count. The 110 MB of the other state are dropped; images of
    // the current state stay, however large.
    use("beyond 32 bits", 2, 5000);
    Cache().Trim();
    EXPECT_EQ(Cache().GetMemoryUseMB(), 5100);
}

TEST_F(ResourceCache, AChangedFileIsReloadedOnceItHasBeenQuietForTwoSeconds)
{
    WriteImage("bg.png", 1, 1, {Argb::kRed});
    WriteImage("other.png", 1, 1, {Argb::kRed});
    const Fw::Image* old = Cache().GetImage("bg");
    const Fw::Image* other = Cache().GetImage("other");

    Repaint("bg.png", 50);
    Wait(1900);
    // The second change starts the two seconds anew, so 1900 ms later the old picture is still
    // shown, and 100 ms more bring the new one.
    Repaint("bg.png", 300);
    Wait(1900);
    EXPECT_EQ(WidthOf("bg"), 1);
    Wait(100);
    EXPECT_EQ(WidthOf("bg"), 300);
    // A reload replaces the image and leaves the mask at its former width.
    EXPECT_EQ(Cache().GetMask("bg")->GetWidth(), 1);
    EXPECT_EQ(Cache().GetImage("other"), other);
    EXPECT_EQ(old->m_iWidth, 1) << "the draw in progress may still use it";
}

TEST_F(ResourceCache, AReloadThatFailsKeepsTheOldImage)
{
    WriteImage("bg.png", 7, 1, {Argb::kRed});
    Cache().GetImage("bg");
    for (const bool deleted : {false, true}) {
        // A file that is no picture and a file that is gone are both reported as changes, and
        // neither may cost the image that is already loaded.
        const std::string path = platform.Files().Write("bg.png", "half written");
        if (deleted)
            Os::RemoveFile(path);
        platform.GetSystem().ReportChange("bg.png");
        Wait(2000);
        EXPECT_EQ(WidthOf("bg"), 7);
        Cache().Trim();
    }
}

} // namespace
