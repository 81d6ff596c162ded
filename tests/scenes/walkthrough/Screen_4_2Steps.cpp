#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// Without the knife as yet, so that the socket no longer calls for the player.
WALKTHROUGH_STEP(PullPlugOut)
{
    player.Do({"Target_Zoom1", "zoom_1_target_unplug"});
    player.CloseCloseUp();
}

WALKTHROUGH_STEP(TakePaintingKey)
{
    player.Do({"Target_Zoom2", "zoom2_target_pic", "zoom2_key"});
}

WALKTHROUGH_STEP(CutPlugFree)
{
    player.Do("Target_Zoom1");
    player.Apply("inventory_knife", "zoom_1_target_cut");
    player.Do("zoom_1_wire_3");
}

} // namespace Testing
