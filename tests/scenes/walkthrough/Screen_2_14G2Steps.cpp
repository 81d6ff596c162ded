#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The start order is one cycle of seven pieces and one of two; each exchange puts one piece home.
static void ExchangePieces(Walker& player)
{
    constexpr std::pair<const char*, const char*> kExchanges[] = {
        {"p1-1", "p2-3"}, {"p1-2", "p3-1"}, {"p1-3", "p2-1"}, {"p2-2", "p3-2"},
        {"p2-3", "p3-2"}, {"p3-1", "p3-2"}, {"p3-2", "p3-3"},
    };
    for (const auto& [first, second] : kExchanges) {
        player.Click(first);
        player.Click(second);
        player.Wait(1100);
    }
}

WALKTHROUGH_STEP(SetPictureFragments)
{
    for (const char* fragment :
         {"inventory_puzzle2_04_h1", "inventory_puzzle2_14_h1", "inventory_puzzle2_02", "inventory_puzzle2_02_girl"})
        player.Apply(fragment, "Target_Blocker");
}

WALKTHROUGH_STEP(MendPicture)
{
    player.SkipOrSolve(ExchangePieces);
    player.WaitFor(Screen_2_14);
}

} // namespace Testing
