/*
 * Checks bitmap widgets from the arithmetic of frame strips and distorted quads up to what a user
 * sees and clicks. The first tests call hxTileStrip and hxQuad directly. The fixture after them
 * puts a widget named "w" on the stage, where tests draw it and read pixels, or move the mouse and
 * look at hits, callbacks and animations. Its pictures are plain stripes of colour, so a colour
 * tells which part of an image landed where.
 */
#include "engine/animation/AnimationManager.h"
#include "engine/widgets/hxBitmapWidget.h"
#include "framework/base/Language.h"
#include "framework/base/Strings.h"
#include "tests/engine/EngineTest.h"

namespace {

using namespace Testing;
using namespace Testing::Argb;

TEST(TileStrip, ParsesItsList)
{
    const auto parse = [](const char* text) {
        hxTileStrip strip;
        strip.listText = text;
        strip.ParseList();
        return strip.list;
    };
    // Ranges run both ways and repeated frames are kept. Text that is no number counts as 0, a
    // trailing comma adds nothing, and a range that runs too far ends at 199.
    EXPECT_EQ(parse("0-3,3,2-0"), (std::vector{0, 1, 2, 3, 3, 2, 1, 0}));
    EXPECT_EQ(parse("x, 5,"), (std::vector{0, 5}));
    EXPECT_EQ(parse(""), std::vector<int>{});
    EXPECT_EQ(parse("0-500").back(), 199);
}

TEST(TileStrip, ChoosesAndBlendsFrames)
{
    // With 4 frames, position 5.25 is frame 1 and a quarter of the way to frame 2, and the frame
    // after 3 is 0. Mode 1 splits the alpha of 200 into 150 and 50, while mode 2 keeps 200 beneath
    // the 50. Modes 3, 6 and 7 are not linear: a quarter of the way gives the next frame 36, 29
    // and 20. A negative position yields frame 0 at alpha 255, whatever alpha was passed. In the
    // last case position 3 wraps to the list's first entry, and its 9 is held at the last frame,
    // 3.
    const struct {
        float position;
        int mode;
        std::vector<int> list;
        std::array<int, 4> expected; // the current frame and its alpha, the next and its alpha
    } cases[] = {
        {5.25f, 0, {}, {1, 200, 2, 0}},  {5.25f, 1, {}, {1, 150, 2, 50}}, {5.25f, 2, {}, {1, 200, 2, 50}},
        {3.25f, 3, {}, {3, 163, 0, 36}}, {3.25f, 6, {}, {3, 200, 0, 29}}, {3.25f, 7, {}, {3, 179, 0, 20}},
        {3.25f, 9, {}, {3, 200, 0, 50}}, {-2.5f, 1, {}, {0, 255, 1, 0}},  {3, 0, {2, 9, 1}, {2, 200, 3, 0}},
    };
    for (const auto& [position, mode, list, expected] : cases) {
        const hxTileStrip strip{4, position, mode, "", list};
        EXPECT_EQ((std::array{strip.GetCurrentFrame(), strip.GetCurrentAlpha(200), strip.GetNextFrame(),
                              strip.GetNextAlpha(200)}),
                  expected)
            << position << " in mode " << mode;
    }
}

TEST(Quad, FractionAtUndoesPointAt)
{
    // The first shape has a parallel top and bottom, the second parallel left and right sides, the
    // third neither, and its first side runs up the screen. A point outside by a tenth must give
    // no fraction.
    const hxQuad trapezoid{{{{25, 0}, {75, 0}, {100, 100}, {0, 100}}}};
    const hxQuad parallelSides{{{{0, 30}, {100, 10}, {100, 100}, {0, 100}}}};
    const hxQuad onItsSide{{{{5, 100}, {0, 0}, {90, 10}, {100, 80}}}};
    for (const hxQuad& quad : {trapezoid, parallelSides, onItsSide}) {
        const std::optional<hxVec2> fraction = quad.FractionAt(quad.PointAt({0.2f, 0.7f}));
        ASSERT_TRUE(fraction);
        EXPECT_NEAR(fraction->x, 0.2f, 0.001f);
        EXPECT_NEAR(fraction->y, 0.7f, 0.001f);
        EXPECT_FALSE(quad.FractionAt(quad.PointAt({1.1f, 0.5f})));
        EXPECT_FALSE(quad.FractionAt(quad.PointAt({0.5f, -0.1f})));
    }
}

// The widget is 100 pixels square, at (200, 300).
struct Bitmap : EngineTest {
    Bitmap()
    {
        WriteImage("halves.png", 100, 100, {kRed, kBlue});
        WriteImage("strip.png", 400, 100, {kRed, kGreen, kBlue, kYellow});
        WriteImage("right half.png", 100, 80, {kClear, kWhite});
    }

    // Deletes the widget of the case before, so that properties left out fall back to their
    // defaults.
    hxWidget& Place(const Properties& properties)
    {
        Layouts().DeleteWidget("w");
        hxWidget& widget = Add("Bitmap", "w", {{"Left", "200"}, {"Top", "300"}});
        Set(widget, properties);
        return widget;
    }

    // Takes a point relative to the widget's unmoved top left corner and tells whether "w" is what
    // the mouse would find there.
    bool Hits(int x, int y) { return WidgetAt(200 + x, 300 + y) == "w"; }
};

TEST_F(Bitmap, IsPlacedByItsProperties)
{
    // Scaling works about the centre, (250, 350): at 2 the red half spans 150 to 250 and is
    // clipped to 200 to 250. A positive turn is counterclockwise, so left goes to the bottom.
    // RotateX 50 puts the pivot at (300, 350), and the red half's centre, 75 to its left, lands 75
    // below it. Distortions move corners by fractions of the size, 0.4 being 40 pixels, and are
    // applied before the turn. A count of 101 leaves frames of 100 / 101 = 0 pixels, and nothing
    // is drawn.
    const struct {
        const char* what;
        Properties properties;
        TRect red; // where the picture's left half lands
    } cases[] = {
        {"plain", {}, {200, 300, 50, 100}},
        {"stretched", {{"Width", "200"}, {"Height", "30"}}, {200, 300, 100, 30}},
        {"offset", {{"OffsetLeft", "10"}, {"OffsetTop", "-20"}}, {210, 280, 50, 100}},
        {"scaled and clipped", {{"Scale", "2"}}, {200, 300, 50, 100}},
        {"scaled", {{"Scale", "4"}, {"AnimScale", "0.5"}, {"NoClipping", "1"}}, {150, 250, 100, 200}},
        {"turned", {{"Rotate", "90"}}, {200, 350, 100, 50}},
        {"about a pivot", {{"Rotate", "90"}, {"RotateX", "50"}, {"NoClipping", "1"}}, {250, 400, 100, 50}},
        {"distorted",
         {{"Distortion1y", "0.4"}, {"Distortion2y", "0.4"}, {"Distortion1x", "0.2"}, {"Distortion4x", "0.2"}},
         {220, 340, 40, 60}},
        {"distorted and turned",
         {{"Distortion1y", "0.4"}, {"Distortion2y", "0.4"}, {"Rotate", "-90"}},
         {200, 300, 60, 50}},
        {"a frame on its side", {{"TileAnimFramesCount", "-2"}, {"Width", "60"}}, {200, 300, 60, 100}},
        {"frames of no width", {{"TileAnimFramesCount", "101"}}, {}},
    };
    for (const auto& [what, properties, red] : cases) {
        Place(properties).SetImage("halves");
        EXPECT_TRUE(Resembles(Draw().BoundsOf(kRed), red)) << what;
    }

    Place({{"Image", "halves"}});
    Set(Screen(), {{"Scale", "2"}, {"ScalePointX", "200"}, {"ScalePointY", "300"}});
    EXPECT_TRUE(Resembles(Draw().BoundsOf(kRed), {200, 300, 100, 200})) << "zoomed";
}

TEST_F(Bitmap, IsColouredByItsProperties)
{
    Set(Screen(), {{"Color", "0xFF000040"}});
    // The screen's blue of 0x40 shows how much of the background remains. Red at alpha 0x80 leaves
    // half of it, 0x20, while adding leaves it whole. In the fourth case Color halves the red and
    // the alpha of AnimColor halves it again, to 0x40. The last case draws green at a quarter over
    // full red, which leaves 0xC0 of red.
    const std::pair<Properties, uint32_t> cases[] = {
        {{{"Color", "0x80FF0000"}}, 0x800020},
        {{{"Image", "missing"}, {"Color", "0xFF800000"}, {"AdditiveBlending", "1"}}, 0x800040},
        {{{"Image", "halves"}, {"AdditiveBlending", "1"}}, 0xFF0040},
        {{{"Image", "halves"}, {"Color", "0xFF80FFFF"}, {"AnimColor", "0x80FFFFFF"}}, 0x400020},
        {{{"Image", "strip"}, {"TileAnimFramesCount", "4"}, {"TileAnimFrameIndex", "5.25"}}, kGreen},
        {{{"Image", "strip"}, {"TileAnimFramesCount", "4"}, {"TileAnimFramesList", "3-0"}}, kYellow},
        {{{"Image", "strip"}, {"TileAnimFramesCount", "4"}, {"TileAnimFrameIndex", ".25"}, {"GenerateTileFrames", "2"}},
         0xC03F00},
    };
    for (const auto& [properties, color] : cases) {
        Place(properties);
        EXPECT_TRUE(Resembles(Draw().At(220, 350), color)) << testing::PrintToString(properties);
    }
}

TEST_F(Bitmap, ALargeDistortedPictureHasNoHoles)
{
    WriteImage("red.png", 8, 8, {kRed});
    // Only the top left corner moves, by 0.01 * 1000 = 10 pixels, so the left edge slopes from 10
    // to 0. The scan starts at 12 and keeps 2 pixels off the other edges, where black may be seen
    // rightly.
    Add("Bitmap", "w", {{"Image", "red"}, {"Width", "1000"}, {"Height", "700"}, {"Distortion1x", "0.01"}});
    const Frame frame = Draw();
    int holes = 0;
    for (int y = 2; y < 698; ++y) {
        for (int x = 12; x < 998; ++x)
            holes += frame.pixels[y * frame.width + x] == kBlack;
    }
    EXPECT_EQ(holes, 0);
}

TEST_F(Bitmap, ImageNamesCarryTheLanguage)
{
    Fw::SetLanguage(Fw::kLanguageEnglish);
    auto& widget =
        dynamic_cast<hxBitmapWidget&>(Place({{"Image", "title.png"}, {"HoverImage", "lit"}, {"LangDependent", "1"}}));
    EXPECT_EQ(widget.GetImageFileName(), "title.png");
    Fw::SetLanguage(3);
    // The suffix goes after the whole name, even after ".png". For a video it goes before the
    // extension, and the name turns to upper case.
    EXPECT_EQ(widget.GetImageFileName(), "title.png_L3");
    EXPECT_EQ(widget.GetHoverImageFileName(), "lit_L3");
    widget.SetImage("video.ogg");
    EXPECT_EQ(widget.GetImageFileName(), "VIDEO_L3.OGG");
    Set(widget, {{"LangDependent", "0"}});
    EXPECT_EQ(widget.GetImageFileName(), "video.ogg");
    // The language is shared by the whole process, so it has to be put back for later tests.
    Fw::SetLanguage(Fw::kLanguageEnglish);
}

TEST_F(Bitmap, OnlyTheMaskDecidesWhereItIsHit)
{
    Place({{"Image", "right half"}});
    EXPECT_TRUE(Hits(10, 10));

    // The scale of 0.1 shrinks the picture but not the mask, which still counts at its full 100 by
    // 80 pixels.
    hxWidget& widget = Place({{"MaskImage", "right half"}, {"Scale", "0.1"}});
    EXPECT_FALSE(Hits(49, 10));
    EXPECT_TRUE(Hits(50, 79));
    EXPECT_FALSE(Hits(50, 80)) << "below the mask";
    // To test a point, turn it back about the mask's centre, (50, 40): (30, 20) becomes (70, 20),
    // which is white, (70, 60) becomes (30, 60), which is clear, and (5, 20) becomes (70, -5),
    // above the mask.
    widget.SetRotation(90);
    EXPECT_TRUE(Hits(30, 20));
    EXPECT_FALSE(Hits(70, 60));
    EXPECT_FALSE(Hits(5, 20)) << "turned out of the mask";

    // The two top corners drop by half, so the mask covers heights 50 to 100 and (70, 40) lies
    // above it.
    Place({{"MaskImage", "right half"}, {"Distortion1y", "0.5"}, {"Distortion2y", "0.5"}});
    EXPECT_TRUE(Hits(70, 60));
    EXPECT_FALSE(Hits(70, 40));
    EXPECT_FALSE(Hits(30, 60));
}

TEST_F(Bitmap, RunsItsMouseCallbacks)
{
    Texts events;
    hxWidget& widget = Place({});
    for (const char* name : {"Click", "MouseUp", "MouseDrag", "MouseMove", "MouseEnter", "MouseLeave"}) {
        widget.SetPropertyByName(Fw::StrFormat("On%sCallback", name), name);
        // The name is captured by value because the loop variable is gone when the callbacks run.
        callbacks.Add(name, [&, name](const hxCallbackArgs& event) {
            EXPECT_EQ(event.widget, &widget);
            events.push_back(
                Fw::StrFormat("%s %d,%d %d %d", name, event.x, event.y, int(event.button), event.clickCount));
        });
    }
    MoveMouse(201, 302);
    Click(201, 302, Fw::ClickCode::kRightDouble);
    Press(201, 302);
    MoveMouse(203, 304);
    Release(203, 304);
    MoveMouse(0, 0);
    // The manager ends the hover for the length of each drag step, which is no concern of this test.
    const Texts expected{"MouseEnter 0,0 0 0", "MouseMove 1,2 0 0", "MouseUp 1,2 1 2", "Click 1,2 0 0",
                         "MouseDrag 3,4 0 0"};
    // Stops the test before the iterators below could run past the end. One event more than
    // expected is needed, as the leave comes last.
    ASSERT_GT(events.size(), expected.size());
    EXPECT_EQ(Texts(events.begin(), events.begin() + std::ssize(expected)), expected);
    EXPECT_EQ(events.back(), "MouseLeave 0,0 0 0");
    EXPECT_TRUE(Fw::Contains(DebugText(), "MouseDown: Bitmap, w (1:2)\nhxRegisterCallback::Run( Click )\n"));
}

TEST_F(Bitmap, HoveringSwapsTheImageAndLoopsTheAnimation)
{
    AnimationContainer& glow = *gAnimationManager->CreateAnimation("glow");
    // The key values equal their frame numbers, so PointerX tells which frame is playing.
    glow.AddKey("w", "PointerX", hxPropertyType::Float, Interpolation::Linear, 0, "0");
    glow.AddKey("w", "PointerX", hxPropertyType::Float, Interpolation::Linear, 100, "100");
    hxWidget& widget = Place({{"HoverImage", "halves"},
                              {"HoverAnimation", "glow"},
                              {"HoverAnimationStartFrame", "10"},
                              {"HoverAnimationEndFrame", "40"}});
    MoveMouse(210, 310);
    // Half a second takes the animation from frame 10 to 25, or 30 frames a second. The stretch
    // from 10 to 40 thus lasts one second, and after 2000 ms more it can still be playing only if
    // it loops.
    Wait(500);
    gAnimationManager->UpdateAll();
    EXPECT_NEAR(widget.GetPointer().x, 25, 0.1);
    EXPECT_TRUE(Resembles(Draw().At(220, 350), kRed));
    Wait(2000);
    gAnimationManager->UpdateAll();
    EXPECT_TRUE(glow.IsPlaying());

    // Leaving stops the animation and sets it back to its start frame, 10.
    MoveMouse(0, 0);
    EXPECT_FALSE(glow.IsPlaying());
    EXPECT_EQ(widget.GetPointer().x, 10);
    EXPECT_TRUE(Resembles(Draw().At(220, 350), kWhite));

    // This callback moves the widget from under the pointer while it is being entered, and the
    // animation must not be left running.
    callbacks.Add("flee", [&] { widget.SetLeft(600); });
    Set(widget, {{"OnMouseEnterCallback", "flee"}});
    MoveMouse(210, 310);
    EXPECT_FALSE(glow.IsPlaying());

    widget.SetPropertyByName("HoverAnimation", "glow", hxPropertyFlag::kByAuthor);
    // The manager no longer knows the animation, so the reference `glow` must not be used from
    // here on.
    EXPECT_EQ(gAnimationManager->FindAnimation("glow"), nullptr);
}

} // namespace
