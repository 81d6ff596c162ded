#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// On the first visit the family has passed; the eye lies on the altar.
WALKTHROUGH_STEP(TakeLeftEye)
{
    player.Do({"target_zoom_2", "zoom2_eye_l"});
    player.CloseCloseUp();
}

WALKTHROUGH_STEP(CleanMirror)
{
    if (player.IsCloseUpOpen())
        player.CloseCloseUp();
    player.Do("target_zoom_1");
    player.Apply("inventory_rag1_2_01z1", "zoom1_target_rag");
}

// The flame opens the way through the glass, into the next chapter.
WALKTHROUGH_STEP(LightRitualFire)
{
    if (player.IsCloseUpOpen())
        player.CloseCloseUp();
    player.Do("target_zoom_2");
    for (const char* skull : {"inventory_skull2_06", "inventory_skull2_03_z2", "inventory_skull2_09",
                              "inventory_skull1_03z", "inventory_skull3_4"})
        player.Apply(skull, "zoom2_back");
    player.Apply("inventory_candles", "zoom2_back");
    player.Use("inventory_lighter", "zoom2_back");
    player.WaitFor(Screen_4_1);
}

// Back from the mirror world, the hall tells what happened there.
WALKTHROUGH_STEP(HearStoryBackFromMirror)
{
    player.SkipTrailer();
}

} // namespace Testing
