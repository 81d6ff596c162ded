/*
 * Finds the hidden objects, takes the reward and awaits Screen_1_11.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinCheese)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_11);
}

} // namespace Testing
