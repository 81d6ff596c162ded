/*
 * Sets both eyes, opens the picture and enters the code.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The buttons of 4, 8, 0 and 1.
static void EnterCode(Walker& player)
{
    // Button names are not the digits: 8 is b9, 0 is b8, 1 is b7.
    player.Do({"b4", "b9", "b8", "b7"});
}

WALKTHROUGH_STEP(OpenBasRelief)
{
    player.Apply("inventory_eye_l", "eye_target");
    player.Apply("inventory_eye_r", "eye_target");
    player.Do("Target_OpenPicture");
    player.SkipOrSolve(EnterCode);
    player.WaitFor(Screen_2_2);
}

} // namespace Testing
