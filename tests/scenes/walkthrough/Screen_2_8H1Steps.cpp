/*
 * Clicks Target_click_jashik before the search, then takes the reward and awaits Screen_2_8.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinBasementPipe)
{
    player.Do("Target_click_jashik");
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_2_8);
}

} // namespace Testing
