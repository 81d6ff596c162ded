/*
 * Passes SlideCoffinsOut to SkipOrSolve, settles, and leaves for Screen_3_9 through the key.
 */
#include "tests/scenes/chapters2_3/GraveyardMoves.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(DriveKeyCoffinOut)
{
    player.SkipOrSolve([](Walker& walker) { SlideCoffinsOut(walker); });
    player.Settle();
    player.Go("key", Screen_3_9);
}

} // namespace Testing
