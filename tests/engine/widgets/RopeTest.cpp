/*
 * Checks the rope first as a bare body of nodes, then as a widget. The body tests give Simulate
 * explicit times and compare the free middle node with sums done by hand. The widget tests read
 * nodes back through the raw data, move the ends and look at the drawn links.
 */
#include "engine/widgets/hxRope.h"
#include "tests/engine/EngineTest.h"

namespace {

using namespace Testing;

constexpr hxVec2 kSource{0, 0};
constexpr hxVec2 kTarget{60, 0};

// A rope of two segments, whose middle node is the only one that is free.
hxRopeBody MakeBody(float mass, float stopDistance, double startTime = 1)
{
    hxRopeBody body;
    body.BuildNodes(kSource, kTarget, 2, mass);
    body.m_fStopDistance = stopDistance;
    // The first call only sets the clock; steps are counted from `startTime`.
    body.Simulate(kSource, kTarget, startTime);
    return body;
}

TEST(RopeBody, FallsInFixedStepsAndCatchesUpByASecondAtMost)
{
    const auto fallAfter = [](float mass, const std::vector<double>& seconds, double start = 1) {
        // The huge stop distance makes the segments count as too short to be corrected, so the
        // node falls freely.
        hxRopeBody body = MakeBody(mass, 1e9f, start);
        body.m_fGravity = 900; // a pixel for each step squared
        for (const double elapsed : seconds)
            body.Simulate(kSource, kTarget, start + elapsed);
        return body.m_vNodes[1].position.y;
    };
    // A step is 1/30 second: 0.05 seconds hold one step and 0.07 hold two, which fall 1 + 2
    // pixels. The time left over is kept for the next call. At 1e7 a float could only tell whole
    // seconds apart, so the time has to stay a double. After 5 seconds 29 steps are made up, 1 + 2
    // + ... + 29 = 435. Mass takes 0.303 off the 3 pixels.
    EXPECT_NEAR(fallAfter(0, {0.05}), 1, 0.001);
    EXPECT_NEAR(fallAfter(0, {0.05, 0.07}), 1 + 2, 0.001);
    EXPECT_NEAR(fallAfter(0, {0.05, 0.07}, 1e7), 1 + 2, 0.001) << "after months";
    EXPECT_NEAR(fallAfter(0, {5}), 29 * 30 / 2, 0.01);
    EXPECT_NEAR(fallAfter(18, {0.07}), 1 + 2 - 30.3 * 9 / 900, 0.001) << "damped by its mass";
}

TEST(RopeBody, SegmentsAreCorrectedInTurnUnlessTheyAreTooShort)
{
    const auto middleAfterAStep = [](float x, float stopDistance) {
        hxRopeBody body = MakeBody(1, stopDistance);
        body.m_vNodes[1] = {{x, 0}, {x, 0}};
        body.Simulate(kSource, kTarget, 1.05);
        return body.m_vNodes[1].position.x;
    };
    // Segments are 30 long and half of an error is corrected. From 40 the first pulls the node to
    // 35, and the second, now 25 long, pushes it to 32.5. From 2 the first is skipped and the
    // second moves it by 28 / 2 to 16. From 0 the first has no direction to push in, and the
    // second gives 15.
    EXPECT_FLOAT_EQ(middleAfterAStep(30, 3), 30);
    EXPECT_FLOAT_EQ(middleAfterAStep(40, 3), 32.5f);
    EXPECT_FLOAT_EQ(middleAfterAStep(2, 3), 16);
    EXPECT_FLOAT_EQ(middleAfterAStep(0, -1), 15);
}

using Rope = EngineTest;

TEST_F(Rope, RawDataHoldsItsShapeUntilItIsRebuilt)
{
    hxWidget& rope = Add("Rope", "rope");
    rope.SetRawData(0, "2");
    rope.SetRawData(4, "1.2345678");
    rope.SetRawData(63, "1");
    Set(rope, {{"SourceX", "500"}});
    const auto items = [&] {
        return Texts{rope.GetRawData(0), rope.GetRawData(1), rope.GetRawData(3), rope.GetRawData(4),
                     rope.GetRawData(63)};
    };
    // Item 0 is the number of nodes and cannot be written; pairs of x and y follow, so 31 nodes
    // end at item 62. The new SourceX reaches the nodes only with the rebuild that setting Mass
    // brings. A count of -3 becomes one segment.
    EXPECT_EQ(items(), (Texts{"31", "200", "220", "1.23457", ""}));
    Set(rope, {{"Mass", "1"}});
    EXPECT_EQ(items(), (Texts{"31", "500", "510", "400", ""}));
    Set(rope, {{"SegmentCount", "-3"}});
    EXPECT_EQ(items(), (Texts{"2", "500", "800", "400", ""}));
}

TEST_F(Rope, MovingItMovesTheEndNearerToThePointer)
{
    hxWidget& rope = Add("Rope", "rope");
    MoveMouse(499, 0);
    Set(rope, {{"Top", "10.9"}});
    MoveMouse(800, 0);
    Set(rope, {{"Left", "-163"}});
    const auto get = [&](const char* name) { return rope.GetPropertyIntByName(name); };
    // The end moves by the difference to the reported position, in whole pixels: -163 - -168 = 5
    // for the target and 10.9 - 0, cut to 10, for the source.
    EXPECT_EQ((std::array{get("SourceX"), get("SourceY"), get("TargetX"), get("TargetY")}),
              (std::array{200, 410, 805, 400}));
    EXPECT_EQ(rope.GetPosition(), (hxVec2{-168, 0}));
}

TEST_F(Rope, ItsPicturesJoinTheEndsAndFollowAWidget)
{
    Restart({.width = 1280});
    WriteImage("link.png", 60, 10, {Argb::kRed, Argb::kBlue});
    hxWidget& hook = Add("Bitmap", "hook",
                         {{"Left", "190"}, {"Top", "480"}, {"PointerX", "10"}, {"PointerY", "20"}, {"Visible", "0"}});
    Add("Rope", "rope", {{"Image", "link"}, {"SegmentCount", "1"}, {"TargetAttachedToWidget", "hook"}});
    Frame frame = Draw();
    // The hook's pointer is at (200, 500), straight below the source, and the width of 1280 shifts
    // both by 128. The picture reaches 10 pixels past either end, from 390 to 510.
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kRed), {323, 390, 10, 60}));
    EXPECT_TRUE(Resembles(frame.BoundsOf(Argb::kBlue), {323, 450, 10, 60}));

    hook.MoveTo({240, 380});
    Set(Screen(), {{"Scale", "2"}, {"ScalePointX", "328"}, {"ScalePointY", "400"}});
    EXPECT_TRUE(Resembles(Draw().BoundsOfDrawing(), {318, 395, 120, 10})) << "the zoom lengthens but does not thicken";
}

TEST_F(Rope, ALongOneSagsAndComesToRest)
{
    WriteImage("link.png", 90, 10, {Argb::kWhite});
    hxWidget& rope =
        Add("Rope", "rope", {{"SegmentCount", "10"}, {"Image", "link"}, {"WorldG", "300"}, {"Mass", "30"}});
    std::vector<double> depths;
    for (int second = 0; second < 12; ++second) {
        Draw();
        // The rope catches up by a second at most, so one long wait would not do. Item 12 is the
        // height of node 5, the middle of 11.
        Wait(1000);
        depths.push_back(std::stod(rope.GetRawData(12)) - 400);
    }
    // Two straight halves of 400 pixels would reach 265 down; a hanging chain stays a little above that.
    EXPECT_NEAR(depths[11], 245, 20);
    EXPECT_NEAR(depths[10], depths[11], 0.5);
}

} // namespace
