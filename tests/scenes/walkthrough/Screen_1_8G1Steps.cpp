#include "tests/scenes/chapter1/SkullMatrixSolver.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

using Cell = SkullMatrix::Cell;

// The board as the game holds it.
static SkullMatrix ReadSkullMatrix(Walker& player)
{
    SkullMatrix::Codes codes{};
    for (int index = 0; index < SkullMatrix::kCellCount; ++index) {
        const Cell cell{index / SkullMatrix::kSide, index % SkullMatrix::kSide};
        codes[index] = FieldOf(Screen_1_8G1, "m_iMatrix" + std::to_string(cell.x) + std::to_string(cell.y));
    }
    SkullMatrix board;
    if (!board.Arrange(codes))
        player.GiveUp("the skull door holds no board");
    return board;
}

// A skull is named by its home, row first.
static void ClickSkullIn(Walker& player, Cell cell)
{
    const int piece = ReadSkullMatrix(player).At(cell);
    player.Click("skull_" + std::to_string(piece % 10) + "_" + std::to_string(piece / 10));
}

static void SwapSkulls(Walker& player)
{
    // A selection that was left would swap with the first skull clicked.
    if (const Cell selected{FieldOf(Screen_1_8G1, "m_iSelectedX") - 1, FieldOf(Screen_1_8G1, "m_iSelectedY") - 1};
        selected.IsOnBoard())
        ClickSkullIn(player, selected);
    const std::optional<std::vector<SkullMove>> moves = SolveSkullMatrix(ReadSkullMatrix(player));
    if (!moves)
        player.GiveUp("no way to solve the skull door was found");
    for (const SkullMove& move : *moves) {
        ClickSkullIn(player, move.selected);
        ClickSkullIn(player, move.clicked);
    }
}

WALKTHROUGH_STEP(SetSkulls)
{
    for (const char* skull : {"inventory_skull_g1_11", "inventory_skull2_1_13", "inventory_skull1_06h1"})
        player.Apply(skull, "Target_Skull");
}

// The door opens by itself and returns to the yard.
WALKTHROUGH_STEP(SolveSkulls)
{
    player.SkipOrSolve(SwapSkulls);
    player.WaitFor(Screen_1_8);
}

} // namespace Testing
