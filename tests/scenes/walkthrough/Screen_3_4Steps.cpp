#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeDoorSkull)
{
    player.Do("skull");
}

// Once the mirror world has been seen.
WALKTHROUGH_STEP(UnlockDoorToChapter5)
{
    player.Do("target_zoom1");
    player.Apply("inventory_key3_9g1", "target_key");
}

} // namespace Testing
