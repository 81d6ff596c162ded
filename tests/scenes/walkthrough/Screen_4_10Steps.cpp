/*
 * Takes the symbol through target4_11, which afterwards leads on to Screen_4_11.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(TakeAmuletSymbol)
{
    player.Do({"target4_11", "zoom1_symbol"});
}

} // namespace Testing
