#include "scenes/chapter1/Honeycomb.h"

#include <gtest/gtest.h>

namespace {

using Anchors = Honeycomb::Anchors;

Honeycomb With(Anchors anchors)
{
    Honeycomb comb;
    comb.anchors = anchors;
    return comb;
}

TEST(Honeycomb, EveryInnerWallOfTheUpperRowsMustStand)
{
    const Anchors withoutApex{11, 19, 0, 10, 2, 15, 6, 13, 7, 13, 2, 7};
    const Anchors otherWay{11, 19, 6, 10, 11, 15, 0, 13, 4, 13, 1, 4};
    for (const Anchors& solved : {Honeycomb::kSolution, withoutApex, otherWay}) {
        EXPECT_TRUE(With(solved).IsSolved());
        EXPECT_TRUE(With(solved).IsValid());
    }

    Anchors withoutFoot = Honeycomb::kSolution;
    withoutFoot[1] = Honeycomb::kOffBoard;
    Anchors withoutFirst = Honeycomb::kSolution;
    withoutFirst[0] = Honeycomb::kOffBoard;
    for (const Anchors& open : {Anchors{}, withoutFoot, withoutFirst})
        EXPECT_FALSE(With(open).IsSolved());
}

TEST(Honeycomb, APieceFitsWithinTheCombAndDoublesNoWall)
{
    struct Case {
        int piece;
        int cell;
        bool fits;
    };
    const Case cases[] = {
        {2, 19, true},   // only the foot piece reaches the last row,
        {2, 17, true},   //
        {2, 16, false},  // not from its first cell,
        {1, 16, false},  // and no other does
        {6, 15, true},   // leaning on the right edge from beyond it, west and south-west
        {7, 10, true},   //
        {7, 15, false},  // in the fifth row only west
        {5, 3, false},   // a north-east wall beyond the edge
        {10, 21, false}, //
    };
    for (const auto& [piece, cell, fits] : cases)
        EXPECT_EQ(Honeycomb{}.CanPlacePiece(cell, piece), fits) << piece << " on " << cell;

    // Piece 10 walls the north-west, west and south-west of cell 5.
    Anchors anchors{};
    anchors[9] = 5;
    const Honeycomb comb = With(anchors);
    EXPECT_FALSE(comb.CanPlacePiece(4, 1)); // the south-west of cell 5 itself
    EXPECT_FALSE(comb.CanPlacePiece(4, 3)); // the east of cell 4, which is the west of cell 5
    EXPECT_TRUE(comb.CanPlacePiece(6, 3));
    EXPECT_TRUE(comb.CanPlacePiece(5, 10)); // its own place is no obstacle
}

TEST(Honeycomb, ADroppedPieceSnapsToTheNearestCellThatTakesIt)
{
    const hxVec2 cell13 = Honeycomb::PiecePosition(10, 13);
    Honeycomb comb;
    EXPECT_TRUE(comb.Drop(10, cell13 + hxVec2{0, -50}));
    EXPECT_EQ(comb.GetAnchor(10), 13);
    EXPECT_FALSE(comb.Drop(10, cell13 + hxVec2{0, -51}));
    EXPECT_EQ(comb.GetAnchor(10), Honeycomb::kOffBoard);

    // Half-way between two cells the lower number wins; a cell that is taken does not count.
    const hxVec2 between = (Honeycomb::PiecePosition(10, 2) + Honeycomb::PiecePosition(10, 3)) * 0.5f;
    EXPECT_TRUE(comb.Drop(10, between));
    EXPECT_EQ(comb.GetAnchor(10), 2);
    EXPECT_TRUE(comb.Drop(1, Honeycomb::PiecePosition(1, 11)));
    EXPECT_FALSE(comb.Drop(9, Honeycomb::PiecePosition(9, 11)));
}

TEST(Honeycomb, ABoardThatPlayCannotReachIsNotValid)
{
    Anchors outside{};
    outside[0] = 22;
    Anchors negative{};
    negative[4] = -1;
    Anchors onFoot{};
    onFoot[0] = 16;
    Anchors doubled{};
    doubled[9] = 5;
    doubled[0] = 4;
    for (const Anchors& damaged : {outside, negative, onFoot, doubled})
        EXPECT_FALSE(With(damaged).IsValid());
    EXPECT_TRUE(With({}).IsValid());
}

} // namespace
