#include "scenes/common/SpringStep.h"

#include <gtest/gtest.h>

namespace {

TEST(SpringStep, FollowsTheClockButNeverStepsMoreThanATenthOfASecond)
{
    struct Case {
        float now;
        float step;
    };
    // The first update of a visit comes long after the stamp that the clock starts from.
    constexpr Case kUpdates[] = {
        {100.0f, 0.1f},   {100.01f, 0.01f}, {100.05f, 0.04f}, {103.0f, 0.1f}, // a stalled frame
        {103.0f, 0.0f},   {102.0f, 0.0f},                                     // a clock that went back
        {102.02f, 0.02f},
    };
    TSpringClock clock;
    for (const Case& update : kUpdates)
        EXPECT_NEAR(clock.Step(update.now), update.step, 1e-4f) << "at " << update.now;
}

} // namespace
