#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The first click only opens the door; the search behind it is entered by the next.
WALKTHROUGH_STEP(OpenDoorByBrokenSteps)
{
    player.Do("target_ho");
}

// With the rope from the search behind the door.
WALKTHROUGH_STEP(TieRopeToSteps)
{
    player.Apply("inventory_rope5_4h1", "target_rope");
}

} // namespace Testing
