/*
 * Checks the two clock hands by angles alone: which hand a press takes, where it points while it
 * follows, where it comes to rest and when both show twelve. Angles are in radians, start at three
 * o'clock and grow clockwise.
 */
#include "scenes/chapters2_3/ClockHands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One hour on the face, a twelfth of a turn.
constexpr float kHour = hxPi / 6;

// A point on the face in the direction of that angle.
hxVec2 Towards(float angle)
{
    return hxVec2MulAdd(hxVec2Set(std::cos(angle), std::sin(angle)), 80, ClockHands::kCentre);
}

TEST(ClockHands, AReleasedHandGoesToTheNearestHourAndFromHalfWayToTheLaterOne)
{
    struct Case {
        float released;
        float snapped;
    };
    const Case kCases[] = {
        {0.2f, 0},
        {0.3f, kHour},
        {kHour / 2, kHour},
        {kHour / 2 - 0.001f, 0},
        {2 * hxPi - 0.1f, 2 * hxPi}, // the same as three o'clock
        {3 * kHour + 0.4f, 4 * kHour},
    };
    for (const Case& c : kCases) {
        ClockHands hands;
        // Captured hands are numbered from 1 and the angles from 0, so hand 2 is m_fAngles[1].
        hands.m_iCaptured = 2;
        hands.m_fAngles[1] = c.released;
        EXPECT_TRUE(hands.Release());
        EXPECT_FLOAT_EQ(hands.m_fAngles[1], c.snapped) << c.released;
        EXPECT_EQ(hands.m_iCaptured, ClockHands::kNone);
    }
    ClockHands idle;
    EXPECT_FALSE(idle.Release());
}

TEST(ClockHands, APressTakesTheHandNearerToItsDirection)
{
    ClockHands hands; // at ten and at five
    // Eleven o'clock is one hour from the hand at ten and six from the one at five.
    hands.Capture(Towards(8 * kHour));
    EXPECT_EQ(hands.m_iCaptured, 1);
    hands.Capture(Towards(kHour));
    EXPECT_EQ(hands.m_iCaptured, 2);
    hands.m_fAngles = {0, hxPi};
    // Just past the middle between the two hands: about 1.58 from the first and 1.56 from the
    // second.
    hands.Capture(Towards(hxPi / 2 + 0.01f));
    EXPECT_EQ(hands.m_iCaptured, 2);

    hands.m_iCaptured = 1;
    hands.Follow(ClockHands::kCentre + hxVec2Set(0, -50));
    EXPECT_FLOAT_EQ(hands.m_fAngles[0], 3 * hxPi / 2);
}

TEST(ClockHands, OnlyBothHandsAtTwelveShowTwelve)
{
    ClockHands hands;
    // The second angle is a full turn lower, which must not matter. 0.09 off still passes as
    // twelve, and 0.11 does not.
    hands.m_fAngles = {3 * hxPi / 2, -hxPi / 2 + 0.09f};
    EXPECT_TRUE(hands.PointAtTwelve());
    hands.m_fAngles[1] = 3 * hxPi / 2 + 0.11f;
    EXPECT_FALSE(hands.PointAtTwelve());
    hands.m_fAngles = {0, 3 * hxPi / 2};
    EXPECT_FALSE(hands.PointAtTwelve());
}

} // namespace
