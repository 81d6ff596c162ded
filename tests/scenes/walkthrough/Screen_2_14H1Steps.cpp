/*
 * Finds the hidden objects, takes the reward and awaits Screen_2_14.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinShelvesFragment)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_2_14);
}

} // namespace Testing
