/*
 * Steps for one scene, which PlayStop looks up by name and settles after each.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TalkToMan)
{
    player.Click("mag_man");
    player.SkipTrailer();
}

WALKTHROUGH_STEP(CutSack)
{
    player.Do("Target_Zoom1");
    player.Apply("inventory_mirror_1_01", "zoom1_target_sack");
}

WALKTHROUGH_STEP(TakeCrossbow)
{
    // Works on the same zoom1_target_sack as CutSack, but with no Target_Zoom1 of its own.
    player.Apply("inventory_arrow1_05", "zoom1_target_sack");
    player.Do("zoom1_crossbow2");
}

WALKTHROUGH_STEP(LightTorch)
{
    player.Apply("inventory_torch1_05_z1", "Target_Lamp");
}

WALKTHROUGH_STEP(GiveBagToMan)
{
    player.Use("inventory_bag1_06", "mag_man");
    // The trailer is skipped before the reward is taken.
    player.SkipTrailer();
    player.TakeReward();
}

WALKTHROUGH_STEP(OpenHatch)
{
    player.Do("Target_Zoom2");
    player.Apply("inventory_simbol_key_1_05_z3", "zoom2_circle");
}

} // namespace Testing
