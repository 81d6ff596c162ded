/*
 * Plays the barn screen, where most finds need an item first: the close-up is opened, the item
 * applied to its target, and only then is the find clicked.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeRag)
{
    player.Do("rag");
}

WALKTHROUGH_STEP(DissolveBarnLock)
{
    player.Do("target_zoom_2");
    player.Apply("inventory_akum1_01", "target_lock");
}

WALKTHROUGH_STEP(TakeBarnSymbol)
{
    player.Do("target_zoom_1");
    player.Apply("inventory_mirror_1_01", "target_simvol");
    player.Do("zoom_simvol");
}

WALKTHROUGH_STEP(SmokeBeesAndTakeHoneycomb)
{
    player.Do("target_zoom_3");
    player.Apply("inventory_smoke2_01", "zoom_3_target_use_smoker");
    player.Do("zoom_3_honeycomb");
}

} // namespace Testing
