/*
 * Solves the tile puzzle from a fixed list of clicks, then opens the book with a key and leaves
 * with key2.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

// The fewest moves that bring the four middle tiles home.
static void FormRing(Walker& player)
{
    // Twenty-two clicks, whose order and repeats matter: 3-3 comes three times, each after other
    // tiles have moved.
    for (const char* tile : {"1-3", "3-4", "2-3", "3-1", "2-2", "2-1", "3-1", "2-2", "4-2", "4-1", "4-3",
                             "3-3", "4-1", "4-3", "2-4", "3-2", "1-2", "4-4", "3-3", "2-4", "3-2", "3-3"})
        player.Click("cell" + std::string(tile));
}

WALKTHROUGH_STEP(SlideBookTiles)
{
    player.SkipOrSolve(FormRing);
}

WALKTHROUGH_STEP(OpenBook)
{
    player.Apply("inventory_key_2_10g2", "Target_use_key_2_10g2");
    player.Do("book");
}

WALKTHROUGH_STEP(TakeBookKey)
{
    player.Go("key2", Screen_2_10);
}

} // namespace Testing
