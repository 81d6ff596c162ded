#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(LookAtIvy)
{
    player.Do({"Target_Ivy", "zoom_target_ivy"});
    player.CloseCloseUp();
}

// Chapter 2's tools: the pruner, the ladder and its missing step.
WALKTHROUGH_STEP(CutIvyAndTakeHammer)
{
    player.Do("Target_Ivy");
    player.Apply("inventory_sekator2_06_h1", "zoom_target_ivy");
    player.Do("zoom_hammer");
}

WALKTHROUGH_STEP(SetLadder)
{
    player.Apply("inventory_lestnitsa2_08", "Target_lestnica");
}

WALKTHROUGH_STEP(MendLadder)
{
    player.Apply("inventory_step_2_03h1", "Target_step");
}

} // namespace Testing
