#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinSkull)
{
    // The hat goes down where it covers nothing, and frees the hedgehog.
    player.Do("hat");
    player.ClickAt({40, 60});
    player.Settle();
    player.Do({"chalk", "Target_7", "Target_7"});
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_6);
}

} // namespace Testing
