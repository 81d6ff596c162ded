/*
 * Checks the path of two pieces that swap places. HalfTurnAt takes both starting places and the
 * part of the turn done, from 0 to 1, and gives both places at that moment. The cases pin the
 * start, the end and the half-way point, and the quarter points are checked by what must hold
 * anywhere on the circle.
 */
#include "scenes/common/HalfTurn.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(hxVec2 actual, hxVec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST(HalfTurn, ThePiecesTradePlacesAlongAHalfCircleClockwiseOnTheScreen)
{
    struct Case {
        hxVec2 first;
        hxVec2 second;
        // A quarter turn about the midpoint. In the last case the midpoint is (428.5, 271) and the
        // first piece lies (-166.5, -221) from it; turned clockwise that is (221, -166.5), which
        // gives (649.5, 104.5).
        hxVec2 firstHalfWay; // the screen's y grows downwards
    };
    // Side by side, one above the other, aslant both ways, and far apart as on a board.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, -1}},
        {{2, 0}, {0, 0}, {1, 1}},
        {{0, 0}, {0, 2}, {1, 1}},
        {{0, 2}, {0, 0}, {-1, 1}},
        {{0, 0}, {2, 2}, {2, 0}},
        {{2, 2}, {0, 0}, {0, 2}},
        {{262, 50}, {595, 492}, {649.5f, 104.5f}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.first.x) + "," + std::to_string(c.first.y) + " with "
                                 + std::to_string(c.second.x) + "," + std::to_string(c.second.y);
        ExpectNear(HalfTurnAt(c.first, c.second, 0).first, c.first, what + " at the start");
        ExpectNear(HalfTurnAt(c.first, c.second, 0).second, c.second, what + " at the start");
        ExpectNear(HalfTurnAt(c.first, c.second, 1).first, c.second, what + " at the end");
        ExpectNear(HalfTurnAt(c.first, c.second, 1).second, c.first, what + " at the end");

        // Opposite each other across the midpoint all the way.
        const HalfTurnPlaces halfWay = HalfTurnAt(c.first, c.second, 0.5f);
        ExpectNear(halfWay.first, c.firstHalfWay, what + " half-way");
        ExpectNear(halfWay.first + halfWay.second, c.first + c.second, what + " half-way");
        for (const float part : {0.25f, 0.75f}) {
            const HalfTurnPlaces places = HalfTurnAt(c.first, c.second, part);
            ExpectNear(places.first + places.second, c.first + c.second, what + " on the way");
            // An unchanged sum only keeps the midpoint still, which a straight slide would do too.
            // The constant distance is what makes the path a circle.
            EXPECT_NEAR(hxVec2Length(places.first - places.second), hxVec2Length(c.first - c.second), 0.01f) << what;
        }
    }
}

TEST(HalfTurn, APieceTurnedWithItselfStaysInItsPlace)
{
    // Here the circle has no radius, so no direction can be taken from one piece to the other, and
    // the result must still be a proper number.
    for (const float part : {0.0f, 0.3f, 1.0f}) {
        ExpectNear(HalfTurnAt({374, 197}, {374, 197}, part).first, {374, 197}, "the first");
        ExpectNear(HalfTurnAt({374, 197}, {374, 197}, part).second, {374, 197}, "the second");
    }
}

} // namespace
