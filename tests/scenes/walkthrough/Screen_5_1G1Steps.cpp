#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

static void PressMarkedStones(Walker& player)
{
    player.Do({"1-1", "2-2", "2-4", "3-2"});
}

WALKTHROUGH_STEP(SetStoneSymbol)
{
    player.Apply("inventory_stone_symbol", "target_blocker");
}

// The door opens, and the player is back in the cave by itself.
WALKTHROUGH_STEP(OpenStoneDoor)
{
    player.SkipOrSolve(PressMarkedStones);
    player.WaitFor(Screen_5_1);
}

} // namespace Testing
