#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(PowerLathe)
{
    player.Apply("inventory_plug", "zoom1_target_plug");
    player.Apply("inventory_tape", "zoom1_target_plug");
    player.Do({"zoom1_target_plug", "zoom1_button"});
}

// Disk, axis and glue place k make the top of place k; the third top leads back to the workshop.
WALKTHROUGH_STEP(TurnThreeTops)
{
    for (int k = 1; k <= 3; ++k) {
        const std::string number = std::to_string(k);
        player.Do({"zoom1_d" + number, "zoom1_target_disk" + number});
        player.WaitUntil("the drilling", [&] { return Widget("zoom1_insert_target" + number).IsShown(); });
        player.Do({"zoom1_volch_stick_" + number + "_place", "zoom1_insert_target" + number});
        player.Apply("inventory_glue", "zoom1_volchcompl" + number);
        if (k < 3)
            player.Do("zoom1_volchcompl" + number);
        else
            player.Go("zoom1_volchcompl" + number, Screen_4_15);
    }
}

} // namespace Testing
