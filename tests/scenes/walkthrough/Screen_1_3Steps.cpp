/*
 * Plays the river screen; target_screen_1_06 is clicked bare in LookAtBridge and is the crossbow's
 * target in ShootCrossbow.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(LookAtBridge)
{
    player.Do({"vihr1", "target_screen_1_06"});
}

WALKTHROUGH_STEP(FillPot)
{
    player.Apply("inventory_flowerpot1_04_h1", "Target_River");
}

WALKTHROUGH_STEP(ShootCrossbow)
{
    player.Apply("inventory_crossbow_1_11z1", "target_screen_1_06");
}

WALKTHROUGH_STEP(TakeRiverSkull)
{
    player.Do({"target_zoom_1", "zoom_skull1_03z"});
}

} // namespace Testing
