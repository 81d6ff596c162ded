/*
 * Clears the loose items first, then searches, takes the reward and awaits Screen_2_3.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinStep)
{
    player.Do({"step1", "hat", "fork1", "fork", "secateurs2", "Target_Rose"});
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_2_3);
}

} // namespace Testing
