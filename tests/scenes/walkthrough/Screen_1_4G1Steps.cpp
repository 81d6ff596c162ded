#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The third coin lies in a later chapter, so the lock stays shut for now.
WALKTHROUGH_STEP(SetTwoCoins)
{
    player.Apply("inventory_wolf1_3_1h1", "Target_Blocker");
    player.Apply("inventory_wolf2_1_08z1", "Target_Blocker");
}

} // namespace Testing
