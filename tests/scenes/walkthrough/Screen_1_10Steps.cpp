/*
 * Steps for one scene, each run by name when the route stops here; two begin at Target_Zoom.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeAmulet)
{
    player.Do({"Target_Zoom", "zoom1_symbol"});
}

WALKTHROUGH_STEP(BreakDoor)
{
    player.Do("Target_Door");
}

WALKTHROUGH_STEP(LowerRope)
{
    player.Do("Target_Zoom");
    player.Apply("inventory_rope_2_10", "Target_Rope");
}

} // namespace Testing
