/*
 * Takes the screen's finds by plain clicks and uses the burning torch on wolf_trunk in a step
 * between.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeLampFragment)
{
    player.Do({"target_zoom_02", "zoom2_znak"});
}

WALKTHROUGH_STEP(DriveWolfAway)
{
    player.Apply("inventory_torch_fire1_11", "wolf_trunk");
}

WALKTHROUGH_STEP(TakeBagAndHoneycomb)
{
    player.Do({"bag", "target_zoom_01", "zoom_honeycomb2"});
}

} // namespace Testing
