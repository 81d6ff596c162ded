/*
 * Opens the raven's close-up, gives the cheese and then takes the amulet.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TradeCheeseForAmulet)
{
    player.Do("target_raven");
    player.Apply("inventory_cheese3_1h1", "z1_target_voron");
    player.Do("z1_amul");
}

} // namespace Testing
