#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// Each piece takes a second to reach its cell, and the board answers no click meanwhile.
static void SwapRowsInSevenMoves(Walker& player)
{
    constexpr std::pair<const char*, const char*> kMoves[] = {
        {"B1", "A1"}, {"A2", "B1"}, {"B2", "A2"}, {"A3", "B2"}, {"B3", "A3"}, {"A4", "B3"}, {"A1", "A4"},
    };
    constexpr uint32_t kTravel = 1100;
    for (const auto& [from, to] : kMoves) {
        player.Do({std::string("puzzle2a_") + from, std::string("puzzle2a_") + to});
        player.Wait(kTravel);
    }
}

WALKTHROUGH_STEP(SwapKnightsAndDragons)
{
    player.SkipOrSolve(SwapRowsInSevenMoves);
}

WALKTHROUGH_STEP(TakeSacittariusSign)
{
    player.Go("puzzle2a_z_sacittarius", Screen_4_2);
}

} // namespace Testing
