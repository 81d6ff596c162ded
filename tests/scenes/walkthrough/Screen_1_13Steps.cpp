#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeCultivator)
{
    player.Do("kultivator");
}

WALKTHROUGH_STEP(ReviveGuard)
{
    player.Use("inventory_bottle_1_05", "guard");
    player.SkipTrailer();
}

WALKTHROUGH_STEP(OpenBox)
{
    player.Do("Target_Zoom1");
    player.Apply("inventory_key1_10_h1", "zoom_target_lock");
    player.Do({"zoom_bandage", "zoom_tape1"});
}

WALKTHROUGH_STEP(BandageGuard)
{
    player.Use("inventory_bandage1_05_z3", "guard");
    player.SkipTrailer();
    player.TakeReward();
}

// Chapter 2: the guard lies dead, and his lodge offers the clock's hands and the way down to the cellar.
WALKTHROUGH_STEP(TakeClockHands)
{
    player.Do({"Target_zoom_hand", "zoom3_key_clock"});
    player.Do("Target_zoom_2");
    player.Apply("inventory_key_1_13", "zoom2_target_key");
    player.Do("zoom2_hands");
}

WALKTHROUGH_STEP(OpenCellarHatch)
{
    player.Do("target_screen2_06");
}

} // namespace Testing
