/*
 * Opens the two hall doors with their keys, and fetches the tape with the help of the stool.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(OpenLeftHallDoor)
{
    player.Do("Target_Zoom3");
    player.Apply("inventory_key_1", "zoom3_key");
}

WALKTHROUGH_STEP(SetStoolAndTakeTape)
{
    // The stool is set in the scene itself, before the tape's close-up opens.
    player.Apply("inventory_stool", "Target_fireplace");
    player.Do({"Target_Zoom1", "zoom1_tape"});
}

WALKTHROUGH_STEP(OpenRightHallDoor)
{
    player.Do("Target_Zoom2");
    player.Apply("inventory_key_2", "zoom2_key");
}

} // namespace Testing
