/*
 * Takes the rope with one click and needs no item.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeRope)
{
    player.Do("rope");
}

} // namespace Testing
