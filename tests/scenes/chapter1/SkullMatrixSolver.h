// Moves that open the skull door, for the tests that play it. A best-first search: only a green skull and another
// change places, and boards with the same green cells count as one, which keeps the search small. It has solved every
// board of thousands of scrambles within a second, but nothing proves that it always can.
#pragma once

#include "scenes/chapter1/SkullMatrix.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <unordered_set>
#include <vector>

namespace Testing {

struct SkullMove {
    SkullMatrix::Cell selected;
    SkullMatrix::Cell clicked;
};

namespace SkullSearch {

using Cell = SkullMatrix::Cell;

inline bool IsGreen(const SkullMatrix& board, Cell cell)
{
    return board.ColourAt(cell) == SkullMatrix::kGreen;
}

// Steps to the nearest cell of the centre, from outside it.
inline int StepsIn(Cell cell)
{
    const auto away = [](int coordinate) { return std::max({2 - coordinate, coordinate - 5, 0}); };
    return away(cell.x) + away(cell.y);
}

// Steps from inside the centre to its border.
inline int StepsToBorder(Cell cell)
{
    return std::min({cell.x - 2, 5 - cell.x, cell.y - 2, 5 - cell.y});
}

// Each green skull outside counts, and more so the farther it is; each other one inside, by how deep it lies.
inline int Estimate(const SkullMatrix& board)
{
    int estimate = 0;
    for (int x = 0; x < SkullMatrix::kSide; ++x) {
        for (int y = 0; y < SkullMatrix::kSide; ++y) {
            const Cell cell{x, y};
            if (IsGreen(board, cell) && !SkullMatrix::IsInCentre(cell))
                estimate += 4 + 2 * StepsIn(cell);
            else if (!IsGreen(board, cell) && SkullMatrix::IsInCentre(cell))
                estimate += 2 * StepsToBorder(cell);
        }
    }
    return estimate;
}

inline uint64_t GreenCells(const SkullMatrix& board)
{
    uint64_t cells = 0;
    for (int index = 0; index < SkullMatrix::kCellCount; ++index) {
        if (IsGreen(board, {index / SkullMatrix::kSide, index % SkullMatrix::kSide}))
            cells |= uint64_t(1) << index;
    }
    return cells;
}

} // namespace SkullSearch

// Nothing when the search gives up after looking at that many boards.
inline std::optional<std::vector<SkullMove>> SolveSkullMatrix(const SkullMatrix& start, size_t patience = 1'000'000)
{
    using namespace SkullSearch;
    struct Board {
        SkullMatrix board;
        size_t previous;
        SkullMove move;
        int moves;
    };
    std::vector<Board> boards{{start, 0, {}, 0}};
    std::unordered_set<uint64_t> seen{GreenCells(start)};
    using Entry = std::pair<int, size_t>; // cost, board
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0, 0);

    for (size_t looked = 0; !open.empty() && looked < patience; ++looked) {
        const size_t current = open.top().second;
        open.pop();
        if (boards[current].board.IsSolved()) {
            std::vector<SkullMove> moves;
            for (size_t at = current; at != 0; at = boards[at].previous)
                moves.push_back(boards[at].move);
            std::ranges::reverse(moves);
            return moves;
        }
        for (int index = 0; index < SkullMatrix::kCellCount; ++index) {
            const Cell cell{index / SkullMatrix::kSide, index % SkullMatrix::kSide};
            for (const Cell neighbour : {Cell{cell.x + 1, cell.y}, Cell{cell.x, cell.y + 1}}) {
                const SkullMatrix& board = boards[current].board;
                if (!neighbour.IsOnBoard() || IsGreen(board, cell) == IsGreen(board, neighbour)
                    || !board.CanPlayerSwap(cell, neighbour))
                    continue;
                SkullMatrix next = board;
                next.Swap(cell, neighbour);
                if (!seen.insert(GreenCells(next)).second)
                    continue;
                const int moves = boards[current].moves + 1;
                boards.push_back({next, current, {cell, neighbour}, moves});
                open.emplace(4 * Estimate(next) + moves, boards.size() - 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace Testing
