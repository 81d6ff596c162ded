/*
 * Joins foto and ramka, then searches, takes the reward and awaits Screen_2_4.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinFireplaceFragment)
{
    player.Do({"foto", "ramka"});
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_2_4);
}

} // namespace Testing
