// The rules of the honeycomb puzzle: a triangle of hexagonal cells, and twelve pieces of wall that have to close every
// cell without doubling a wall. Cells count from 1, row by row from the apex; pieces count from 1 too.
#pragma once

#include "framework/base/Maths.h"

#include <array>

class Honeycomb {
public:
    static constexpr int kPieceCount = 12;
    static constexpr int kCellCount = 21;
    static constexpr int kOffBoard = 0;

    // For each piece, the cell on which the first cell of its shape lies.
    using Anchors = std::array<int, kPieceCount>;
    static constexpr Anchors kSolution{11, 19, 1, 10, 2, 15, 6, 13, 7, 13, 2, 7};

    Anchors anchors{};

    int GetAnchor(int piece) const { return anchors[piece - 1]; }
    bool IsPlaced(int piece) const { return GetAnchor(piece) != kOffBoard; }
    // Where the piece lies now is no obstacle to it.
    bool CanPlacePiece(int cell, int piece) const;
    // Snaps the piece, whose picture's corner is at `corner`, to the nearest cell that takes it. When that is too far
    // away, the piece leaves the board and the answer is false.
    bool Drop(int piece, hxVec2 corner);
    // Outer walls are not needed, so a piece may be left over.
    bool IsSolved() const;
    // Whether every anchor is a cell at which its piece stays within the comb and doubles no wall of another.
    bool IsValid() const;

    // The top-left corner of the piece's picture when it is anchored at that cell.
    static hxVec2 PiecePosition(int piece, int cell);
};
