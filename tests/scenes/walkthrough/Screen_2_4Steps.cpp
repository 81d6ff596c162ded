/*
 * Opens two doors in the same way: click for the close-up, then apply that door's own key to its
 * target.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakePipeAndOpenLeftDoor)
{
    player.Do({"pipe", "target_zoom1"});
    player.Apply("inventory_key2_02_z1", "zoom1_target_key");
}

WALKTHROUGH_STEP(OpenRightDoor)
{
    player.Do("target_zoom2");
    player.Apply("inventory_key2_10g2", "zoom2_target_key");
}

} // namespace Testing
