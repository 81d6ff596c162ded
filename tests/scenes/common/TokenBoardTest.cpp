/*
 * Checks that a board takes only legal moves and falls back on its start when it is given an
 * arrangement that does not hold the same tokens.
 */
#include "scenes/common/TokenBoard.h"

#include <gtest/gtest.h>

namespace {

const std::vector<int> kStart{1, 2, 0, 0};

bool IsOneToTheRight(int from, int to)
{
    return to == from + 1;
}

TEST(TokenBoard, ATokenMovesOnlyAlongALinkOntoAnEmptyCell)
{
    TokenBoard board(kStart, IsOneToTheRight);
    // Onto a token, without a link, from an empty cell, and from or to no cell.
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 3}, {2, 3}, {-1, 0}, {3, 4}})
        EXPECT_FALSE(board.Move(from, to)) << from << " to " << to;
    EXPECT_EQ(board.GetTokens(), kStart);

    EXPECT_TRUE(board.Move(1, 2));
    EXPECT_EQ(board.Find(2), 2);
    EXPECT_FALSE(board.Move(2, 1));
}

TEST(TokenBoard, AnArrangementOfOtherTokensGivesTheStart)
{
    TokenBoard board(kStart, IsOneToTheRight);
    for (const std::vector<int>& damaged : {std::vector{0, 0, 1, 7}, {0, 1, 1, 2}, {0, 0, 0, 0}, {2, 1, 0}}) {
        // A good arrangement comes first, so the start found afterwards shows a reset and not a
        // board left untouched. The last damaged one has three cells instead of four.
        board.Arrange({0, 2, 0, 1});
        EXPECT_EQ(board.Find(1), 3);
        board.Arrange(damaged);
        EXPECT_EQ(board.GetTokens(), kStart);
    }
}

} // namespace
