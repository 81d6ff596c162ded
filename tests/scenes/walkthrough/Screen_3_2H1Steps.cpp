/*
 * Finds the hidden objects, takes the reward and awaits Screen_1_5.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinSmoker)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_5);
}

} // namespace Testing
