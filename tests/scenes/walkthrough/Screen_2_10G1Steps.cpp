#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// Each card lies in the home of its mirror image across the diagonal, so the six pairs trade places.
static void ExchangeCardPairs(Walker& player)
{
    for (int p = 1; p <= 4; ++p) {
        for (int q = p + 1; q <= 4; ++q) {
            player.Click("taro" + std::to_string(p) + "_" + std::to_string(q));
            player.Click("taro" + std::to_string(q) + "_" + std::to_string(p));
            player.Wait(1100); // the cards ignore clicks while they turn
        }
    }
}

WALKTHROUGH_STEP(ArrangeTarotCards)
{
    player.SkipOrSolve(ExchangeCardPairs);
}

WALKTHROUGH_STEP(TakeTarotFragment)
{
    player.Go("puzzle2_02", Screen_2_10);
}

} // namespace Testing
