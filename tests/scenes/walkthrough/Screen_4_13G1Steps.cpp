/*
 * Balances the scales by skip or by moves, then takes the sign back to Screen_4_13.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// Played only when the walker's Way does not skip puzzles.
static void BalanceWithBottlesFourAndThree(Walker& player)
{
    player.Do({"bottle4", "scalesL"});
    player.Do({"bottle3", "scalesR"});
}

WALKTHROUGH_STEP(BalanceScales)
{
    player.SkipOrSolve(BalanceWithBottlesFourAndThree);
}

WALKTHROUGH_STEP(TakeCancerSign)
{
    player.Go("znak", Screen_4_13);
}

} // namespace Testing
