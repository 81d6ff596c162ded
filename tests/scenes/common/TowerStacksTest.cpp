#include "scenes/common/TowerStacks.h"

#include <gtest/gtest.h>

namespace {

using Largest = TowerStacks::Largest;

// The usual moves that carry a tower of that many pieces across, the pieces counted from the smallest.
void CarryTower(int height, int from, int to, std::vector<std::pair<int, int>>& moves)
{
    if (height == 0)
        return;
    CarryTower(height - 1, from, 3 - from - to, moves);
    moves.emplace_back(height, to);
    CarryTower(height - 1, 3 - from - to, to, moves);
}

// Either numbering, either way across: 31 moves that never break the rule, and no fewer would do.
TEST(TowerStacks, FiveMovedByTheRuleMakeTheWholeTowerOnTheOtherSide)
{
    struct Case {
        Largest largest;
        int from;
        int to;
    };
    for (const Case& c : {Case{Largest::Last, 0, 2}, Case{Largest::First, 2, 0}}) {
        TowerStacks tower = TowerStacks::Tower({5, c.largest}, c.from);
        EXPECT_EQ(tower.TopOf(c.from), c.largest == Largest::First ? 5 : 1);
        std::vector<std::pair<int, int>> moves;
        CarryTower(5, c.from, c.to, moves);
        ASSERT_EQ(moves.size(), 31U);
        for (const auto& [rank, shaft] : moves) {
            ASSERT_FALSE(tower.IsWhole(c.to));
            const int piece = c.largest == Largest::First ? 6 - rank : rank;
            ASSERT_TRUE(tower.Move(piece, shaft)) << piece << " to " << shaft;
        }
        EXPECT_TRUE(tower.IsWhole(c.to));
        EXPECT_EQ(tower.GetStacks(), TowerStacks::Tower({5, c.largest}, c.to).GetStacks());
    }
}

// Piece 1 the largest: the tower starts 1, 2, 3, 4, 5 from the bottom, and 5 is on top.
TEST(TowerStacks, APieceGoesOnlyFromATopOntoALargerPieceOrAnEmptyShaft)
{
    TowerStacks tower = TowerStacks::Tower({5, Largest::First}, 2);
    EXPECT_EQ(tower.GetStacks(), (TowerStacks::Stacks{{{}, {}, {1, 2, 3, 4, 5}}}));
    EXPECT_FALSE(tower.Move(4, 0)); // under piece 5
    EXPECT_FALSE(tower.Move(5, 2)); // back onto its own shaft
    EXPECT_TRUE(tower.Move(5, 0));
    EXPECT_TRUE(tower.Move(4, 1));
    EXPECT_FALSE(tower.Move(4, 0)); // onto a smaller one
    EXPECT_TRUE(tower.CanPlace(5, 1));
    EXPECT_TRUE(tower.Move(5, 1));
    EXPECT_EQ(tower.GetStacks(), (TowerStacks::Stacks{{{}, {4, 5}, {1, 2, 3}}}));
    EXPECT_FALSE(tower.Move(3, 3));
    EXPECT_FALSE(tower.Move(6, 0));
    EXPECT_FALSE(tower.CanPlace(3, -1));
    EXPECT_EQ(tower.TopOf(0), std::nullopt);
    EXPECT_EQ(tower.TopOf(7), std::nullopt);
    EXPECT_FALSE(tower.IsWhole(3));
}

TEST(TowerStacks, OnlyEveryPieceOnceEachOnALargerOneIsABoard)
{
    struct Case {
        TowerStacks::Stacks stacks;
        bool isBoard;
    };
    const Case cases[] = {
        {{{{}, {}, {1, 2, 3, 4, 5}}}, true},     {{{{1, 4}, {2, 3}, {5}}}, true},
        {{{{1, 2, 3, 4}, {}, {}}}, false},     // one is missing
        {{{{1, 2, 3, 4, 5}, {5}, {}}}, false}, // and one twice
        {{{{2, 1, 3, 4, 5}, {}, {}}}, false},  // a larger on a smaller
        {{{{1, 2, 3, 4}, {6}, {}}}, false},    // no such piece
        {{{{0, 1, 2, 3, 4, 5}, {}, {}}}, false}, {{{{}, {}, {}}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TowerStacks::FromStacks({5, Largest::First}, c.stacks).has_value(), c.isBoard);
}

} // namespace
