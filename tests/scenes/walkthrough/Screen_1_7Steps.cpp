/*
 * Opens the close-up, pours the water on target_pot and then clicks the hand.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(PourWaterAndTakeHand)
{
    player.Do("target_zoom1");
    player.Apply("inventory_flowerpot_water1_03", "target_pot");
    player.Do("hand");
}

} // namespace Testing
