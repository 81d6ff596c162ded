/*
 * Puts the well's fire out with hose and valve, then opens its door.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(PutOutWellFire)
{
    player.Do("target_zoom1");
    player.Apply("inventory_hose", "zoom1_target_hose");
    player.Apply("inventory_valve", "zoom1_target_valve");
}

WALKTHROUGH_STEP(OpenWellDoor)
{
    // Opens the door only; the next click here leads to Screen_4_16.
    player.Do("target_4_11g1");
}

} // namespace Testing
