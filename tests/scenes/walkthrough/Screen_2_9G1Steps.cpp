#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The lighter stays in the bar for the crypt's ritual.
WALKTHROUGH_STEP(MakeCandles)
{
    player.Apply("inventory_lighter", "Target_lighter");
    player.Apply("inventory_beeswax", "Target_honeycombs");
    player.Do({"u_wick", "Target_wick_in_form", "bowl_wax", "Target_wax_in_form", "knife", "u_candle", "candles"});
    player.WaitFor(Screen_2_9);
}

} // namespace Testing
