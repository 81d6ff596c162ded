/*
 * Compares the turns of the pieces with a table of goals, in which some pieces have none.
 */
#include "scenes/chapters2_3/FountainPipes.h"

#include <algorithm>

namespace {

constexpr int X = FountainPipes::kAnyTurn;

// Row by row, as the picture reads.
constexpr int kGoals[FountainPipes::kRows][FountainPipes::kColumns] = {
    {1, 1, 1, 0, 0, X, X, X},
    {2, 3, 1, 0, 3, X, X, X},
    {X, 1, 3, 1, 0, 0, 1, 0},
    {X, 2, 0, 3, X, 2, 3, 1},
};

constexpr bool kStraight[FountainPipes::kRows][FountainPipes::kColumns] = {
    {true, false, true, true, false, false, false, false},
    {false, false, false, true, false, false, false, false},
    {false, false, false, false, true, false, false, false},
    {false, false, true, false, false, false, false, true},
};

// The table goes by rows but cells by columns: cell 9 is row 1, column 2, counted from 0, with
// goal 1.
int GoalOf(int cell)
{
    return kGoals[cell % FountainPipes::kRows][cell / FountainPipes::kRows];
}

bool IsStraight(int cell)
{
    return kStraight[cell % FountainPipes::kRows][cell / FountainPipes::kRows];
}

bool Passes(int cell, int turn)
{
    const int goal = GoalOf(cell);
    // The sum is not wrapped, so a straight piece's goal must be 0 or 1; goal 1 also passes at 3.
    return goal == X || turn == goal || (IsStraight(cell) && turn == goal + 2);
}

} // namespace

bool FountainPipes::IsSolved() const
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!Passes(cell, m_iTurns[cell]))
            return false;
    }
    return true;
}

void FountainPipes::Solve()
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (GoalOf(cell) != X)
            m_iTurns[cell] = GoalOf(cell);
    }
}

void FountainPipes::Repair(bool solved)
{
    // One bad turn discards the whole board, since the others can no longer be relied on.
    if (std::ranges::all_of(m_iTurns, [](int turn) { return turn >= 0 && turn < 4; }))
        return;
    m_iTurns.fill(0);
    if (solved)
        Solve();
}
