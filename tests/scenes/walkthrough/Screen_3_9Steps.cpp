#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// No item is needed for the key in the wall.
WALKTHROUGH_STEP(TurnCryptKeyAndGoToCoffins)
{
    player.Do({"target_zoom1", "zoom1_target_key"});
    player.Go("zoom1_target_game", Screen_3_9G1);
}

// Once the four parts are at hand, the last two from chapter 4.
WALKTHROUGH_STEP(JoinAmuletAndHearCrypt)
{
    player.Do("target_zoom2");
    for (const char* part : {"inventory_amulet1_10", "inventory_amulet2", "inventory_amulet3", "inventory_amulet4"})
        player.Apply(part, "zoom2_target_puzzle");
    player.SkipTrailer();
}

} // namespace Testing
