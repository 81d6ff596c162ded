/*
 * Sets two pipes, then turns the pieces by a fixed table that fits one start layout only.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(SetPipes)
{
    player.Apply("inventory_pipe2_04", "Target_Blocker");
    player.Apply("inventory_pipe2_08", "Target_Blocker");
}

// Each piece as many quarter turns as it needs, row by row: 29 clicks.
static void TurnPipes(Walker& player)
{
    constexpr int kTurns[4][8] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {2, 3, 1, 0, 3, 0, 0, 0},
        {0, 1, 3, 1, 0, 0, 1, 0},
        {0, 2, 0, 3, 0, 2, 3, 1},
    };
    // Widget names count from 1 and the table from 0: pipe2_2 reads kTurns[1][1], which is 3, and
    // gets three clicks; a 0 gives none.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 8; ++column) {
            for (int click = 0; click < kTurns[row - 1][column - 1]; ++click)
                player.Click("pipe" + std::to_string(row) + "_" + std::to_string(column));
        }
    }
}

WALKTHROUGH_STEP(SolveFountain)
{
    player.SkipOrSolve(TurnPipes);
    player.WaitFor(Screen_2_1);
}

} // namespace Testing
