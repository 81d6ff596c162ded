#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

static void EnterOneZeroEightFour(Walker& player)
{
    player.Do({"b7", "b8", "b9", "b4"});
}

WALKTHROUGH_STEP(OpenPaintingWithEyes)
{
    player.Apply("inventory_eye_l", "eye_target");
    player.Apply("inventory_eye_r", "eye_target");
    player.Do("Target_OpenPicture");
}

// The painting sends the player back to the door, which then opens.
WALKTHROUGH_STEP(EnterPaintingCode)
{
    player.SkipOrSolve(EnterOneZeroEightFour);
    player.WaitFor(Screen_4_6);
}

} // namespace Testing
