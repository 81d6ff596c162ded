#include "tests/scenes/chapters2_3/GraveyardMoves.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The puzzle leads back by itself, and the mended tombstones tell their story on that arrival.
WALKTHROUGH_STEP(MendTombstonesAndHearThem)
{
    player.SkipOrSolve([](Walker& walker) { MendTombstones(walker); });
    player.WaitFor(Screen_3_5);
    player.SkipTrailer();
    player.TakeReward();
}

} // namespace Testing
