/*
 * Wins the rope by a search, then waits for Screen_5_4 so that no return is left pending.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinRope)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_5_4);
}

} // namespace Testing
