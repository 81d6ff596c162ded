/*
 * Empties the barrel and the skeleton, settling after each, and takes a leaf.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(SearchBarrelAndSkeleton)
{
    player.Do({"target_zoom_1", "zoom1_eye_r"});
    // The hammer must come before the sinker is clicked.
    player.Apply("inventory_hammer1_09z1", "zoom1_hammer");
    player.Do("zoom1_sinker");
    player.Settle();
    player.Do({"target_zoom_2", "zoom2_skull"});
    player.Settle();
}

WALKTHROUGH_STEP(TakeLeaf)
{
    player.Do("leaf4");
}

} // namespace Testing
