// One screen that holds a widget of every class, as a layout makes it, drawn in both modes and on both widths. It
// leaves its pictures in build/<preset>/screenshots.
#include "engine/widgets/hxListWidget.h"
#include "framework/base/Paths.h"
#include "framework/media/images/ImageLib.h"
#include "platform/Files.h"
#include "tests/support/EngineStage.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing;
using namespace Testing::Argb;

// Show loads the layout by this path, so the constructor has to write the file under the same one.
constexpr const char* kLayout = "screen\\every\\layout.xml";
// Must equal the Color of the Screen widget in the layout text, which writes the number out again.
// The test looks for it below the widgets and in the side margins.
constexpr uint32_t kBackground = 0xFF203040;
constexpr uint32_t kItem = 0xFF404080;
constexpr uint32_t kChosenItem = 0xFF806040;
constexpr uint32_t kLink = 0xFFC08040;

// Each on a platform of its own, so that all see the same clock and the same particles.
struct EveryWidgetScreen : EngineStage {
    // Sets up the files only. Nothing is loaded until Show is called, so the size and the mode are
    // settled before a widget exists.
    EveryWidgetScreen(int width, bool is3D)
    {
        platform.GetDisplay().offers3D = is3D;
        Restart({.width = width});
        if (is3D)
            app.SwitchScreenMode(true, true, false);
        WriteImages();
        // Positions are in game coordinates, 1024 by 768, at either width. The areas in the test
        // are worked out from these numbers, so a widget that moves here has to move there too.
        // Image values leave out the extension: "halves" is halves.png.
        WriteLayout(kLayout, R"(
            <Widget class="Screen" name="Screen"><Color value="0xFF203040"/></Widget>
            <Widget class="Bitmap" name="picture"><Left value="40"/><Top value="40"/><Width value="200"/>
                <Height value="150"/><Image value="halves"/></Widget>
            <Widget class="Bitmap" name="tilted"><Left value="40"/><Top value="240"/><Width value="120"/>
                <Height value="120"/><Image value="halves"/><Rotate value="30"/><Scale value="0.8"/></Widget>
            <Widget class="Bitmap" name="bent"><Left value="200"/><Top value="240"/><Width value="160"/>
                <Height value="120"/><Image value="halves"/><Distortion1x value="0.3"/><Distortion2x value="0.3"/>
                <Color value="0xC0FFFFFF"/></Widget>
            <Widget class="TextLabel" name="title"><Left value="300"/><Top value="40"/><Width value="300"/>
                <Height value="30"/><FontName value="font.txt"/><Text value="every widget"/>
                <Justification value="0"/><Border value="1"/></Widget>
            <Widget class="Edit" name="name"><Left value="300"/><Top value="100"/><Width value="200"/>
                <Height value="30"/><FontName value="font.txt"/><Text value="raven"/><Color value="0xFFFFFF00"/>
                <BackColor value="0xFF404040"/><OutlineColor value="0xFFFFFFFF"/></Widget>
            <Widget class="CheckBox" name="box"><Left value="300"/><Top value="150"/><Width value="20"/>
                <Height value="20"/><CheckedImage value="on"/><UnCheckedImage value="off"/>
                <IsChecked value="1"/></Widget>
            <Widget class="Slider" name="volume"><Left value="300"/><Top value="200"/><Width value="200"/>
                <Height value="10"/><TrackImage value="track"/><ThumbImage value="thumb"/></Widget>
            <Widget class="List" name="players"><Left value="650"/><Top value="40"/><Width value="200"/>
                <Height value="100"/><FontName value="font.txt"/><ItemImage value="item"/>
                <SelectImage value="chosen"/><Color_TEXT value="0xFFFFFFFF"/></Widget>
            <Widget class="Particle Source" name="sparks"><Image value="spark"/><SourceX value="750"/>
                <SourceY value="400"/><SourceR value="20"/><velocity_min value="40"/><velocity_max value="80"/>
                <t_min value="2"/><t_max value="2"/><size_min value="8"/><size_max value="2"/>
                <ParticleBirthSpeed value="20"/><Color100 value="0x00FF8000"/><FillScreen value="1"/></Widget>
            <Widget class="Rope" name="rope"><Image value="link"/><SourceX value="450"/><SourceY value="450"/>
                <TargetX value="950"/><TargetY value="500"/><SegmentCount value="12"/><WorldG value="300"/>
                <Mass value="12"/></Widget>)");
    }

    // Sizes matter to the counts in the test. The check box images are 20 by 20 like their widget,
    // which gives exactly 400 pixels, and a list row of 180 by 18 has 3240 before its text covers
    // some.
    void WriteImages()
    {
        WriteImage("halves.png", 64, 64, {kRed, kBlue});
        WriteImage("on.png", 20, 20, {kGreen});
        WriteImage("off.png", 20, 20, {kRed});
        WriteImage("track.png", 30, 10, {kBlue});
        WriteImage("thumb.png", 10, 10, {kYellow});
        WriteImage("item.png", 180, 18, {kItem});
        WriteImage("chosen.png", 180, 18, {kChosenItem});
        WriteImage("spark.png", 8, 8, {kWhite});
        WriteImage("link.png", 40, 8, {kLink, 0xFF804020});
        WriteBlockFont("font.txt");
    }

    // After the rope and the sparks have had three seconds.
    Frame Show()
    {
        EXPECT_TRUE(gHxLayoutManager->LoadLayout(kLayout, true));
        // The lines are the game's to give.
        auto& list = dynamic_cast<hxListWidget&>(*gHxLayoutManager->FindWidget("players")->GetFrameworkWidget());
        // The cast is to a reference, so it throws if "players" is not made as a list. Emptying it
        // first leaves exactly the three lines below.
        list.RemoveAll();
        for (const char* line : {"owl", "raven", "bat"})
            list.AddLine(line);
        // Selection counts from zero: 1 is "raven", the second row. The test therefore expects the
        // chosen colour at y 64 and the plain item colour at y 44.
        list.SetSelect(1);
        Draw();
        Wait(3000);
        return Draw();
    }
};

// Builds a fresh screen for each picture and returns the frame by value, so it outlives the engine
// that drew it.
Frame Show(int width, bool is3D)
{
    EveryWidgetScreen screen(width, is3D);
    // Without this check a 3D run that stayed in 2D would pass the comparison of the renderers by
    // comparing 2D with itself.
    EXPECT_EQ(screen.app.Is3DAccelerated(), is3D);
    const Frame frame = screen.Show();
    // Width and mode are both in the name, as in EveryWidget-1360-3D.png, so the four pictures of
    // a run do not overwrite each other.
    const std::string path =
        RunPath("../screenshots/EveryWidget-") + std::to_string(width) + (is3D ? "-3D" : "-2D") + ".png";
    Os::MakeFolders(Fw::GetFileDir(path));
    ImageLib::WritePNGImage(path, {frame.width, frame.height, frame.pixels});
    return frame;
}

// Right and bottom edges are exclusive, so an area of 20 by 20 yields at most 400. The tolerance
// of 16 admits small rounding differences in blended or scaled pixels.
int CountOf(const Frame& frame, const TRect& area, uint32_t color)
{
    int count = 0;
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x)
            count += IsNear(frame.At(x, y), color, 16);
    }
    return count;
}

// The pixels of `narrow` that `wide` has otherwise, `margin` further right.
int CountDifferences(const Frame& narrow, const Frame& wide, int margin)
{
    // Needs frames of equal height and a wide one of at least narrow.width + margin columns. With
    // a margin of 168 and a width of 1360, pixel (0, 1) is compared with index 1360 + 168 = 1528.
    int count = 0;
    for (int y = 0; y < narrow.height; ++y) {
        for (int x = 0; x < narrow.width; ++x)
            count += !IsNear(narrow.At(x, y), wide.pixels[size_t(y) * wide.width + x + margin], 48);
    }
    return count;
}

// Draws 2D before 3D at each width, because the 3D frame is compared with the last entry of
// `plain`. That leaves the 1024 frame in plain[0] and the 1360 one in plain[1].
TEST(EveryWidget, ShowsEachClassTheSameInBothModesAndOnBothWidths)
{
    const struct {
        const char* what;
        TRect area; // in game coordinates
        uint32_t color;
        // A lower bound, mostly a little under the computed area. The picture covers 200 * 150 =
        // 30000 pixels, half of them red, so 14000 of 15000 must be found. The tilted one has 120
        // * 120 * 0.8 * 0.8 / 2 = 4608 blue ones. Text counts 8 * 16 pixels a letter, without the
        // space: "every widget" has 11. The distorted picture's colour is blue at alpha 0xC0 over
        // the background.
        int least;
    } parts[] = {
        {"screen", {0, 600, 1024, 168}, kBackground, 1024 * 168},
        {"picture", {40, 40, 200, 150}, kRed, 14000},
        {"tilted picture", {40, 240, 120, 120}, kBlue, 4000},
        {"distorted picture", {280, 300, 60, 60}, 0xFF080CCF, 3000},
        {"label", {390, 40, 120, 16}, kWhite, 11 * 8 * 16},
        {"edit field", {301, 101, 198, 28}, 0xFF404040, 4000},
        {"edit text", {300, 100, 200, 30}, kYellow, 5 * 8 * 16},
        {"check box", {300, 150, 20, 20}, kGreen, 400},
        {"slider thumb", {300, 200, 10, 10}, kYellow, 100},
        {"slider track", {310, 200, 190, 10}, kBlue, 1900},
        {"list", {650, 44, 180, 18}, kItem, 2500},
        {"list selection", {650, 64, 180, 18}, kChosenItem, 2500},
        {"list lines", {650, 40, 200, 100}, kWhite, 1200}, // the margin cuts the top of the first
        {"sparks", {650, 300, 200, 200}, kWhite, 300},
        {"rope", {450, 440, 500, 80}, kLink, 1800},
    };
    std::vector<Frame> plain;
    for (const int width : {1024, 1360}) {
        // The game area is centred: (1360 - 1024) / 2 = 168 columns on either side, and 0 at 1024.
        const int margin = (width - 1024) / 2;
        for (const bool is3D : {false, true}) {
            const Frame frame = Show(width, is3D);
            for (const auto& [what, area, color, least] : parts) {
                const TRect onScreen{area.x + margin, area.y, area.width, area.height};
                EXPECT_GE(CountOf(frame, onScreen, color), least) << what << " at " << width << (is3D ? " in 3D" : "");
            }
            if (margin > 0) {
                // An exact count: the background must fill both margins, with no widget or
                // particle reaching into them.
                EXPECT_EQ(CountOf(frame, {0, 0, margin, 768}, kBackground), margin * 768);
                EXPECT_EQ(CountOf(frame, {width - margin, 0, margin, 768}, kBackground), margin * 768);
            }
            if (is3D)
                EXPECT_LT(CountDifferences(plain.back(), frame, 0), 600) << "the two renderers at " << width;
            else
                plain.push_back(frame);
        }
    }
    // Moving the 1360 frame back by its margin must give the 1024 frame with no pixel beyond the
    // tolerance, sparks and rope included.
    EXPECT_EQ(CountDifferences(plain[0], plain[1], 168), 0);
}

} // namespace
