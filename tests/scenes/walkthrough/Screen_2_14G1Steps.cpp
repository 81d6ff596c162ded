#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// Each pointer is carried to its place on the boards, where the five rays pass all eight points.
static void AimRays(Walker& player)
{
    constexpr TPoint kPlaces[] = {{456, 84}, {294, 496}, {829, 113}, {108, 209}};
    for (int pointer = 1; pointer <= 4; ++pointer) {
        player.Click("red" + std::to_string(pointer));
        player.ClickAt(kPlaces[pointer - 1]);
    }
}

WALKTHROUGH_STEP(AimLaserRays)
{
    player.SkipOrSolve(AimRays);
    player.Settle();
}

WALKTHROUGH_STEP(TakeLaserWolfCoin)
{
    player.Do("list_r");
    player.Go("wolf2_14_g1", Screen_2_14);
}

} // namespace Testing
