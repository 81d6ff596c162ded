#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// After the first screw the screwdriver is back in the hand for the second.
WALKTHROUGH_STEP(OpenVentAndMakeKnife)
{
    player.Do("Target_Zoom1");
    player.Apply("inventory_screwdriver", "zoom_1_screw1");
    player.Do("zoom_1_screw2");
    player.Apply("inventory_tape", "zoom_1_knife_1");
}

WALKTHROUGH_STEP(TakeKnife)
{
    if (!ScenePlayer::IsCloseUpOpen())
        player.Do("Target_Zoom1");
    player.Do("zoom_1_knife_2");
}

} // namespace Testing
