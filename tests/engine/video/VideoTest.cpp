/*
 * Plays a short Ogg clip through the video controller, the resource cache and a bitmap widget, and
 * checks which frame comes out. The number of a frame can be read back from its colour, so the
 * tests compare pictures as well as return values. The fixture writes the clip to the platform's
 * files and opens it from there, which lets a test cut, pad or overwrite it.
 */
#include "engine/cache/hxResourceCache.h"
#include "engine/video/hxVideoController.h"
#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/MemoryImage.h"
#include "tests/support/EngineStage.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using Result = hxVideoController::Result;

// "ramp.ogg" was made by another encoder. It has a sound stream first, then 30 frames of 32 by 16 whose left half is
// green and whose right half has 8 more red with each frame.
struct Video : testing::Test, Testing::EngineStage {
    // Samples column 28 of row 8, well inside the right half, and rounds to the nearest multiple
    // of 8 because the lossy codec shifts colours a little: a red of 203 gives (203 + 4) / 8 = 25.
    static int FrameIn(Fw::MemoryImage& image) { return (Color::FromArgb(image.GetBits()[8 * 32 + 28]).red + 4) / 8; }

    hxVideoController Open(std::string_view bytes)
    {
        return hxVideoController(Os::InputFile(platform.Files().Write("clip.ogg", bytes)));
    }

    // Returns the text that the constructor throws, or an empty string if the clip opens.
    std::string RefusalOf(std::string_view bytes)
    {
        try {
            Open(bytes);
            return "";
        } catch (const char* reason) {
            return reason;
        }
    }

    const std::string ramp = Os::ReadFile(Testing::FixturePath("video/ramp.ogg")).value();
};

TEST_F(Video, ARequestDecodesTenFramesAtMostAndGoingBackRestarts)
{
    hxVideoController video = Open(ramp);
    EXPECT_NEAR(video.GetDecoder().GetFrameRate(), 29.97, 0.001);

    // The first three calls decode frames 0 to 9, 10 to 19 and 20 to 25. The count stays -1 until
    // the end is met on the way to 34. Frame 7 then lies behind, so decoding restarts and needs
    // eight frames.
    const struct {
        int frame;
        Result result;
        int reached, count;
    } steps[] = {
        {25, Result::OnTheWay, 9, -1}, {25, Result::OnTheWay, 19, -1}, {25, Result::Reached, 25, -1},
        {34, Result::Ended, 29, 30},   {7, Result::Reached, 7, 30},    {7, Result::Reached, 7, 30},
        {8, Result::Reached, 8, 30},
    };
    Fw::MemoryImage image;
    int reached = 0;
    for (const auto& step : steps) {
        EXPECT_EQ(video.GetFrame(step.frame, image, nullptr, &reached), step.result);
        EXPECT_EQ(reached, step.reached);
        EXPECT_EQ(FrameIn(image), step.reached);
        EXPECT_EQ(video.GetFrameCount(), step.count);
    }
    // With the count known, a frame past the end reports -1 and not the last frame.
    EXPECT_EQ(video.GetFrame(30, image, nullptr, &reached), Result::Ended);
    EXPECT_EQ(reached, -1);
}

TEST_F(Video, ALargeFileThatIsDamagedMeanwhileLeavesThePictureAsItWas)
{
    // A file of exactly the limit is held in memory and survives being overwritten. With one byte
    // more, going back to frame 2 has to read the damaged file, so frame 5 stays in the picture.
    for (const auto& [size, result, frame] : {std::tuple{hxVideoStream::kLargestInMemory, Result::Reached, 2},
                                              {hxVideoStream::kLargestInMemory + 1, Result::Ended, 5}}) {
        hxVideoController video = Open(ramp + std::string(size - ramp.size(), '\0'));
        Fw::MemoryImage image;
        int reached = 0;
        ASSERT_EQ(video.GetFrame(5, image, nullptr, &reached), Result::Reached);

        platform.Files().Write("clip.ogg", "gone");
        EXPECT_EQ(video.GetFrame(2, image, nullptr, &reached), result);
        EXPECT_EQ(FrameIn(image), frame);
    }
}

TEST_F(Video, AFileCutAnywhereIsRefusedOrPlaysAsFarAsItGoes)
{
    EXPECT_EQ(RefusalOf("not a video"), "No Theora stream found in Ogg file");
    EXPECT_EQ(RefusalOf(ramp.substr(0, 200)), "End of file reached while searching for Theora headers.");
    EXPECT_THROW(hxVideoController(Os::InputFile("missing.ogg")), const char*);

    for (size_t length = 0; length < ramp.size(); length += 97) {
        if (!RefusalOf(ramp.substr(0, length)).empty())
            continue;
        hxVideoController video = Open(ramp.substr(0, length));
        Fw::MemoryImage image;
        // Frame 100 lies past the end, so the calls go on until the clip runs out and its count is
        // known.
        for (int reached = 0; video.GetFrame(100, image, nullptr, &reached) == Result::OnTheWay;) {}
        EXPECT_GE(video.GetFrameCount(), 0);
        EXPECT_LT(video.GetFrameCount(), 30);
    }
}

TEST_F(Video, AWidgetShowsTheFrameItAsksForAndKeysTheGreenOut)
{
    platform.Files().Write("Intro/Clip.ogg", ramp);
    Set(Screen(), {{"Color", "0xff0000ff"}});
    // The name differs from the written one in case and slash. Index 150 is held at the last
    // frame, 29, and does not wrap round to 0.
    hxWidget& widget =
        Add("Bitmap", "clip",
            {{"Width", "32"}, {"Height", "16"}, {"Image", "intro\\CLIP.OGG"}, {"TileAnimFrameIndex", "150"}});
    widget.ReloadImages();
    EXPECT_EQ(gHxResourceCache->FindVideo("INTRO\\clip.ogg")->GetFrameCount(), 30);
    Testing::Frame frame = Draw();
    EXPECT_TRUE(Testing::IsNear(frame.At(4, 8), Testing::Argb::kGreen, 8));
    EXPECT_NEAR(frame.At(28, 8).red, 29 * 8, 4);

    Set(widget, {{"ChromaKeyColor", "0xff00ff00"}});
    widget.ReloadImages();
    frame = Draw();
    EXPECT_TRUE(Testing::IsNear(frame.At(4, 8), Testing::Argb::kBlue));
    EXPECT_NEAR(frame.At(28, 8).red, 29 * 8, 4);

    EXPECT_EQ(gHxResourceCache->GetImage("missing.ogg", 0), nullptr);
    EXPECT_EQ(gHxResourceCache->FindVideo("missing.ogg"), nullptr);
}

TEST_F(Video, AFrameBeforeTheFirstDecodesNothing)
{
    platform.Files().Write("clip.ogg", ramp);
    hxWidget& widget = Add("Bitmap", "clip", {{"Image", "clip.ogg"}, {"TileAnimFrameIndex", "-2.5"}});
    widget.ReloadImages();
    EXPECT_EQ(gHxResourceCache->GetLoadCounter(), 0);
    EXPECT_TRUE(Testing::IsNear(Draw().At(4, 8), Testing::Argb::kWhite)) << "the picture before any frame";

    Set(widget, {{"TileAnimFrameIndex", "3"}});
    widget.ReloadImages();
    EXPECT_EQ(gHxResourceCache->GetLoadCounter(), 0);
    // On a widget 100 pixels square, (87, 50) falls at about column 28 and row 8 of the clip.
    EXPECT_NEAR(Draw().At(87, 50).red, 3 * 8, 4);
}

} // namespace
