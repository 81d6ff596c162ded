/*
 * Checks the rules of the skull board on the model alone, without a scene. A new SkullMatrix is
 * the solved board, and the tests move away from it by swaps, by arranging codes or by a seeded
 * scramble. Swap carries out what it is told, so the rules for the player are asked separately.
 * For scrambles the solver finds the moves, and the test replays them under those rules.
 */
#include "scenes/chapter1/SkullMatrix.h"

#include "framework/base/Random.h"
#include "tests/scenes/chapter1/SkullMatrixSolver.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Cell = SkullMatrix::Cell;

// On the solved board, whose colours are those of the home cells.
TEST(SkullMatrix, ASwapNeedsOneOfTheTwoToTouchItsOwnColour)
{
    struct Case {
        Cell selected;
        Cell clicked;
        bool allowed;
        const char* why;
    };
    const Case cases[] = {
        {{1, 5}, {2, 5}, true, "the selected blue one touches a blue one there"},
        {{2, 5}, {2, 6}, true, "only the clicked blue one gains"},
        {{1, 2}, {2, 2}, false, "neither touches its colour"},
        {{0, 1}, {0, 0}, false, "the only one of its colour there is the cell it leaves"},
        {{2, 2}, {2, 2}, true, "a green one beside green ones, with itself"},
        {{0, 0}, {0, 0}, false, "an isolated one, with itself"},
        {{2, 2}, {3, 3}, false, "across a corner"},
        {{2, 2}, {4, 2}, false, "two apart"},
        {{7, 7}, {8, 7}, false, "off the board"},
    };
    // Never changed in this test, so the cases do not depend on their order.
    const SkullMatrix board;
    for (const Case& test : cases)
        EXPECT_EQ(board.CanPlayerSwap(test.selected, test.clicked), test.allowed) << test.why;
    // CanSwap looks at colours only. CanPlayerSwap also wants the cells to be neighbours or the
    // same cell.
    EXPECT_TRUE(board.CanSwap({2, 2}, {3, 3})) << "the colours alone allow it";
}

TEST(SkullMatrix, AnyGreenSkullsInTheCentreSolveIt)
{
    SkullMatrix board;
    EXPECT_TRUE(board.IsSolved());
    // Two green pieces trade places inside the centre and two others outside it, so the centre
    // stays green throughout.
    board.Swap({2, 2}, {5, 5});
    board.Swap({0, 0}, {7, 7});
    EXPECT_TRUE(board.IsSolved());
    // {5, 1} lies just above the centre, so this swap takes a green skull out and lets another
    // colour in.
    board.Swap({5, 1}, {5, 2});
    EXPECT_FALSE(board.IsSolved());
    EXPECT_EQ(board.At({5, 1}), SkullMatrix::CodeOf({5, 2}));
    EXPECT_EQ(board.Find(SkullMatrix::CodeOf({5, 2})), (Cell{5, 1}));
}

TEST(SkullMatrix, ArrangesOnlyTheSixtyFourPiecesInSomeOrder)
{
    SkullMatrix moved;
    moved.Swap({0, 0}, {3, 4});
    SkullMatrix board;
    EXPECT_TRUE(board.Arrange(moved.GetCodes()));
    EXPECT_EQ(board.At({3, 4}), 11);

    // The first six values name no piece. 12 does, but it already stands in its home cell, so the
    // board would hold it twice and lack the piece it replaced.
    for (const int wrong : {0, 10, 19, 90, 99, -11, 12}) {
        SkullMatrix::Codes codes = moved.GetCodes();
        codes[5] = wrong;
        EXPECT_FALSE(board.Arrange(codes)) << wrong;
        // A refusal must leave the earlier arrangement whole, with no codes taken over in part.
        EXPECT_EQ(board.GetCodes(), moved.GetCodes()) << wrong;
    }
}

// The player cannot swap across a corner as the scramble does, so only playing it shows that it can be solved.
TEST(SkullMatrix, AScrambleKeepsTheSkullCellsAndCanBeSolvedByThePlayer)
{
    for (const uint32_t seed : {1u, 2u, 20250u}) {
        Fw::SeedRand(seed);
        SkullMatrix board;
        board.Scramble();
        SkullMatrix again;
        // Seeding again with the same number must repeat the scramble exactly.
        Fw::SeedRand(seed);
        again.Scramble();
        EXPECT_EQ(board.GetCodes(), again.GetCodes());

        for (const Cell cell : SkullMatrix::kSkullCells)
            EXPECT_EQ(board.At(cell), SkullMatrix::CodeOf(cell)) << seed;
        // A scrambled board has to pass the check that saved codes go through, or it could not be
        // loaded again.
        EXPECT_TRUE(SkullMatrix().Arrange(board.GetCodes())) << seed;
        EXPECT_FALSE(board.IsSolved()) << seed;

        const std::optional<std::vector<SkullMove>> moves = SolveSkullMatrix(board);
        // Fatal, because the moves are read through the optional right below.
        ASSERT_TRUE(moves) << seed;
        for (const SkullMove& move : *moves) {
            // Asked before every move, since Swap would carry out a forbidden one as well.
            ASSERT_TRUE(board.CanPlayerSwap(move.selected, move.clicked)) << seed;
            board.Swap(move.selected, move.clicked);
        }
        EXPECT_TRUE(board.IsSolved()) << seed;
    }
}

} // namespace
} // namespace Testing
