/*
 * Puts both mirror fragments and the cheese on their targets first, then searches, takes the
 * reward and awaits Screen_2_6.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(MendMirrorAndSetTrap)
{
    player.Do({"fragment1-1", "target_mirror1", "fragment2-2", "target_mirror2"});
    player.Do({"cheese1572", "target_mishelovka"});
}

WALKTHROUGH_STEP(WinPruner)
{
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_2_6);
}

} // namespace Testing
