#include "tests/scenes/chapters2_3/GraveyardMoves.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(SolveTombstones)
{
    player.SkipOrSolve([](Walker& walker) { MendTombstones(walker); });
    player.WaitFor(Screen_3_5);
}

} // namespace Testing
