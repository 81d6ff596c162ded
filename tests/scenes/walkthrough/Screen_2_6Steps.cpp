/*
 * Takes the cellar's skull with one click and no item.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeCellarSkull)
{
    player.Do("skull");
}

} // namespace Testing
