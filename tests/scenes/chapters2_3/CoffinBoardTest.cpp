#include "scenes/chapters2_3/CoffinBoard.h"

#include "tests/scenes/chapters2_3/GraveyardMoves.h"

#include <gtest/gtest.h>

#include <map>

namespace {

float AlongOf(const CoffinBoard& board, int coffin)
{
    return board[coffin].horizontal ? board[coffin].x.GetTarget() : board[coffin].y.GetTarget();
}

void Play(CoffinBoard& board, Testing::CoffinSlide slide)
{
    board.Slide(slide.coffin, float(slide.cells));
    board.Drop(slide.coffin);
}

TEST(CoffinBoard, AtTheStartSixCoffinsCanMoveEachByOneCell)
{
    const CoffinBoard board;
    const std::map<int, std::pair<int, int>> movable = {{2, {0, 1}}, {3, {3, 4}},  {6, {0, 1}},
                                                        {7, {3, 4}}, {10, {2, 3}}, {12, {0, 1}}};
    for (int coffin = 1; coffin <= CoffinBoard::kCount; ++coffin) {
        const int along = int(AlongOf(board, coffin));
        const auto expected = movable.contains(coffin) ? movable.at(coffin) : std::pair{along, along};
        EXPECT_EQ(board.GetRange(coffin), expected) << board[coffin].name;
    }
}

TEST(CoffinBoard, TheShortestSolutionDrivesTheKeyCoffinOutOnlyAtItsLastSlide)
{
    CoffinBoard board;
    for (const Testing::CoffinSlide& slide : Testing::kCoffinSolution) {
        ASSERT_FALSE(board.IsKeyOut());
        const float before = AlongOf(board, slide.coffin);
        Play(board, slide);
        EXPECT_EQ(AlongOf(board, slide.coffin), before + float(slide.cells)) << board[slide.coffin].name;
    }
    EXPECT_TRUE(board.IsKeyOut());
    EXPECT_TRUE(CoffinBoard().Arrange(board.GetPlaces()));
}

TEST(CoffinBoard, ASlideStopsAtTheOthersAndTheEdgeAndOnlyTheThirdRowLeadsOut)
{
    CoffinBoard board;
    board.Slide(2, -5);
    EXPECT_EQ(board[2].x.GetTarget(), 0);
    board.Slide(1, 3);
    EXPECT_EQ(board[1].x.GetTarget(), 2); // the upright coffins are in the way

    CoffinBoard open;
    for (const Testing::CoffinSlide& slide : Testing::kCoffinSolution) {
        if (&slide != &Testing::kCoffinSolution[std::size(Testing::kCoffinSolution) - 1])
            Play(open, slide);
    }
    open.Slide(1, 3.4f);
    open.Drop(1);
    EXPECT_EQ(open[1].x.GetTarget(), 5); // half off the board
    EXPECT_FALSE(open.IsKeyOut());
    open.Slide(1, 0.5f);
    open.Drop(1);
    EXPECT_TRUE(open.IsKeyOut());
    open.Slide(1, 3);
    EXPECT_EQ(open[1].x.GetTarget(), 6);

    board.Slide(3, 9);
    EXPECT_EQ(board[3].x.GetTarget(), 4); // 6 less its length
    board.Slide(3, 0.3f);
    EXPECT_EQ(board[3].x.GetTarget(), 4);
}

TEST(CoffinBoard, OnlyAnArrangementThatPlayCanReachIsTakenFromASavedGame)
{
    const CoffinBoard start;
    CoffinBoard::Places places = start.GetPlaces();
    CoffinBoard board;
    board.DriveKeyOut();
    EXPECT_TRUE(CoffinBoard().Arrange(board.GetPlaces())); // the skip drives it through the others

    const auto damaged = [&](int coffin, std::pair<int, int> place) {
        CoffinBoard::Places copy = places;
        copy[size_t(coffin - 1)] = place;
        CoffinBoard target;
        target.Slide(2, -1);
        const bool taken = target.Arrange(copy);
        EXPECT_EQ(target[2].x.GetTarget(), 0) << "a refused arrangement leaves the board as it was";
        return taken;
    };
    EXPECT_FALSE(damaged(2, {2, 0}));        // on another coffin
    EXPECT_FALSE(damaged(2, {1, 3}));        // off its row
    EXPECT_FALSE(damaged(2, {-1, 0}));       // off the board
    EXPECT_FALSE(damaged(2, {5, 0}));        // half off it, where only the key coffin may go
    EXPECT_FALSE(damaged(12, {5, 1000000})); // down a column without end
    EXPECT_FALSE(damaged(1, {7, 2}));
}

// A stiffness of 40 takes a dropped coffin an eighth of the way to its cell in the first tenth of a second, and all
// the way within a second.
TEST(CoffinBoard, ADroppedCoffinSettlesInItsCellBySpring)
{
    CoffinBoard board;
    board.Slide(2, -1);
    board.Drop(2);
    board.Advance(0.1f);
    const float moved = 1 - board[2].x.GetValue();
    EXPECT_NEAR(moved, 0.13f, 0.03f);
    for (int step = 0; step < 10; ++step)
        board.Advance(0.1f);
    EXPECT_NEAR(board[2].x.GetValue(), 0, 0.01f);
    EXPECT_EQ(board[2].y.GetValue(), 0);
}

} // namespace
