#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakePaintingEyes)
{
    player.Do({"Target_Zoom1", "zoom_1_eye_r"});
    player.CloseCloseUp();
    player.Do({"Target_Zoom2", "zoom_2_eye_l"});
    player.CloseCloseUp();
}

// The fourth part closes the stand, and the mirror carries the player back to the hall.
WALKTHROUGH_STEP(SetTopPartsAndGoBack)
{
    player.Do("Target_Zoom1");
    for (const char* part :
         {"inventory_volchok_cnt1", "inventory_volchok_cnt2", "inventory_volchok_cnt3", "inventory_volchok_cnt4"})
        player.Apply(part, "zoom_1_volchok_target");
    player.WaitFor(Screen_2_1);
}

} // namespace Testing
