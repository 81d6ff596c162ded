/*
 * Frees Jason with one click, then skips the trailer before taking the reward.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(FreeJason)
{
    player.Do("blood_on_Jason");
    player.SkipTrailer();
    player.TakeReward();
}

} // namespace Testing
