/*
 * Wins the search and ends only once Screen_5_1 is back.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinStoneSymbol)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_5_1);
}

} // namespace Testing
