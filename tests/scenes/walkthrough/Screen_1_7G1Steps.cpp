#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(SetSymbols)
{
    for (const char* symbol :
         {"inventory_symbol_chp1_cnt1", "inventory_symbol_chp1_cnt2", "inventory_symbol_chp1_cnt3"})
        player.Apply(symbol, "Target_S");
}

// The shortest way: each click slides a symbol into the gap beside it.
static void SlideSymbols(Walker& player)
{
    for (const int cell : {5, 4, 3, 8, 1, 2, 3, 8, 5, 6, 7, 0, 1, 8})
        player.Click("z" + std::to_string(cell));
}

WALKTHROUGH_STEP(SolveGateLock)
{
    player.SkipOrSolve(SlideSymbols);
    player.WaitFor(Screen_1_7);
}

} // namespace Testing
