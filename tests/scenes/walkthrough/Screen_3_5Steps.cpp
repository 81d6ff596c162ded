#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The mended tombstones tell their story on arrival.
WALKTHROUGH_STEP(HearTombstonesAndTakeFragment)
{
    player.SkipTrailer();
    player.TakeReward();
}

} // namespace Testing
