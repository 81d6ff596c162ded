/*
 * Checks the geometry, spring and random number helpers at their edge cases: zero lengths, long
 * time steps, overflow and both ends of a range.
 */
#include "framework/base/Maths.h"

#include "framework/base/MTRand.h"
#include "framework/base/Random.h"
#include "framework/base/TRect.h"
#include "framework/base/hxDampedValue.h"

#include <gtest/gtest.h>

namespace {

TEST(Maths, Angles)
{
    EXPECT_NEAR(hxWrapAngle(1.5f * hxPi), -hxPi / 2, 1e-5);
    EXPECT_NEAR(hxWrapAngle(-hxPi / 2), -hxPi / 2, 1e-5);
    // The upper end belongs to the range: pi stays pi and does not become -pi.
    EXPECT_EQ(hxWrapAngle(hxPi), hxPi);
    // A cosine of 2 is taken as 1, which is angle 0; the negative second argument turns that into
    // a full circle less 0.
    EXPECT_EQ(hxAngleFromCos(2, -1), hxTwoPi);
    EXPECT_NEAR(hxVec2Angle({0, -5}), 1.5f * hxPi, 1e-5);
}

TEST(Maths, VectorsAndCurves)
{
    // The 2D version leaves a very short vector as it is, while the 3D one scales even 1e-8 up to
    // length 1 and leaves only zero alone.
    EXPECT_EQ(hxVec2Normalize({0.00001f, 0}), (hxVec2{0.00001f, 0}));
    EXPECT_EQ(hxVec3Normalize({0, -1e-8f, 0}), (hxVec3{0, -1, 0}));
    EXPECT_EQ(hxVec3Normalize({}), hxVec3{});
    // Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8, so 8 becomes 3, 3 and 1.
    EXPECT_EQ(hxBezier3({0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}, 0.5f), (hxVec3{3, 3, 1}));
    EXPECT_FLOAT_EQ(hxDistanceToSegment({5, 3}, {0, 0}, {10, 0}), 3);
    // Past the end of the segment the distance is to its end point: 3 across and 4 up give 5.
    EXPECT_FLOAT_EQ(hxDistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(hxDistanceToSegment({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(Maths, ADampedValueTakesShortStepsAndSettlesWithoutOvershoot)
{
    hxDampedValue spring;
    spring.SetStiffness(400);
    spring.SetTarget(1);
    hxDampedValue stalled = spring;
    // A step of 5 seconds counts as 0.1, so a stall cannot throw the spring off.
    stalled.Update(5);
    spring.Update(0.1f);
    EXPECT_EQ(stalled.GetValue(), spring.GetValue());
    EXPECT_GT(spring.GetValue(), 0.3f);

    for (int i = 0; i < 100; ++i) {
        spring.Update(0.016f);
        ASSERT_LE(spring.GetValue(), 1);
    }
    // Exactly 1: the value snaps to its target and does not just creep towards it.
    EXPECT_EQ(spring.GetValue(), 1);
}

TEST(Maths, RectanglesThatTouchIntersectInAnEdge)
{
    constexpr TRect rect{0, 0, 10, 10};
    EXPECT_EQ(rect.Intersection({10, 0, 5, 5}), (TRect{10, 0, 0, 5}));
    EXPECT_EQ(rect.Intersection({20, 20, 5, 5}), TRect{});
    // The right edge, 4 + INT32_MAX, does not fit in 32 bits, yet the result must still be cut to
    // 6 by 6.
    EXPECT_EQ(rect.Intersection({4, 4, INT32_MAX, INT32_MAX}), (TRect{4, 4, 6, 6}));
}

TEST(Random, RecordingsCanRelyOnTheSequence)
{
    Fw::SeedRand(1);
    // The sequence that the C runtime of Windows gives for seed 1.
    for (const int expected : {41, 18467, 6334, 26500})
        EXPECT_EQ(Fw::Rand(), expected);

    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 500'000; ++i) {
        const float value = hxRandom();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, 0);
    // 1 itself can come up, so a caller that scales the value to an index has to allow for it.
    EXPECT_EQ(highest, 1);
}

TEST(Random, TheTwistersSeedZeroIsItsDefault)
{
    Fw::MTRand twister;
    // Moves the twister away from its default state first, so that seed 0 has something to
    // restore.
    twister.SRand(5);
    EXPECT_NE(twister, Fw::MTRand());
    twister.SRand(0);
    EXPECT_EQ(twister, Fw::MTRand());
}

} // namespace
