/*
 * Plays the hidden-object search and ends only after waiting for Screen_1_10.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(WinKey)
{
    player.Do({"rag", "blood", "key", "target_handcuffs", "shoe", "Target_Shoe"});
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_10);
}

} // namespace Testing
