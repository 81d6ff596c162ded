/*
 * Uses up the loose items on their targets first, then finds the hidden objects, takes the reward
 * and waits for Screen_1_4.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(PrepareGraveSearch)
{
    player.Do({"lighter", "Target_Candle"});
    player.Do({"corkscrew", "Target_Cork", "bottle", "Target_Goblet"});
    player.Do({"star1a", "Target_Star", "star2a", "Target_Star"});
}

WALKTHROUGH_STEP(WinPot)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_4);
}

} // namespace Testing
