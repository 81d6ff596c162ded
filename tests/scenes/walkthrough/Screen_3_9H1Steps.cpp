/*
 * Finds the hidden objects, takes the reward and awaits Screen_3_9.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinLighter)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_3_9);
}

} // namespace Testing
