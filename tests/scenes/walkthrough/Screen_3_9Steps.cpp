#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// No item is needed for the key in the wall. Its close-up stays open, with the way to the coffins in it.
WALKTHROUGH_STEP(TurnCryptKey)
{
    player.Do({"target_zoom1", "zoom1_target_key"});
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
