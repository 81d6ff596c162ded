/*
 * Opens the door to Screen_2_13 with one click, no item.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(OpenDoorBelowWell)
{
    player.Do("target_screen2_13");
}

} // namespace Testing
