/*
 * Plays five separate finds, three of which need an item from the inventory.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeBroom)
{
    player.Do("broom");
}

WALKTHROUGH_STEP(PullBolt)
{
    player.Do("target_zoom2");
    player.Apply("inventory_pliers1_11", "zoom2_arrow");
}

WALKTHROUGH_STEP(TakeTorch)
{
    player.Do({"target_zoom1", "zoom_torch"});
}

WALKTHROUGH_STEP(CutRopeAndTakeBolt)
{
    // The cut comes first; rope3 is clicked after it.
    player.Apply("inventory_mirror_1_01", "target_cutrope");
    player.Do("rope3");
}

WALKTHROUGH_STEP(MendSkeletonAndTakeKey)
{
    player.Do("target_zoom3");
    player.Apply("inventory_hand1_07", "zoom3_target_hand");
    // Clicked only after the hand has been applied to the skeleton.
    player.Do("simbol");
}

} // namespace Testing
