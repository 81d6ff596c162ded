#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The knight's moves join the eight cells into a ring, and every horse goes half-way round it.
static void SwapHorses(Walker& player)
{
    constexpr int kRing[] = {11, 32, 13, 21, 33, 12, 31, 23};
    constexpr int kStartOfHorse[] = {0, 6, 2, 4};
    for (int move = 1; move <= 4; ++move) {
        for (int horse = 0; horse < 4; ++horse) {
            player.Click("game_horse" + std::to_string(horse + 1));
            player.Click("target_cell" + std::to_string(kRing[(kStartOfHorse[horse] + move) % 8]));
        }
    }
}

WALKTHROUGH_STEP(UnlockPhone)
{
    player.SkipOrSolve(SwapHorses);
    player.SkipTrailer();
}

WALKTHROUGH_STEP(TakePhoneSymbol)
{
    player.Go("game_simbol", Screen_1_1);
}

} // namespace Testing
