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

} // namespace Testing
