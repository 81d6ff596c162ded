/*
 * Takes the room's skull with one click and no item.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeRoomSkull)
{
    player.Do("skull");
}

} // namespace Testing
