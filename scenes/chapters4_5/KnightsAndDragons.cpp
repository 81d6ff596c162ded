/*
 * Works on one flat array of eight cells: CanMove checks the bounds and contents of both cells,
 * and Move relies on that when it indexes the array directly.
 */
#include "scenes/chapters4_5/KnightsAndDragons.h"

#include <algorithm>
#include <utility>

bool KnightsAndDragons::IsInside(Cell cell)
{
    return cell.row >= 0 && cell.row < kRows && cell.column >= 0 && cell.column < kColumns;
}

std::string KnightsAndDragons::NameOf(Cell cell)
{
    return char('A' + cell.row) + std::to_string(cell.column + 1);
}

std::optional<KnightsAndDragons> KnightsAndDragons::FromSaved(const Cells& cells, int movesLeft)
{
    // Order is ignored but counts are not: a board with piece 1 twice and no piece 2 is refused.
    if (!std::ranges::is_permutation(cells, kStart))
        return std::nullopt;
    KnightsAndDragons board;
    board.m_aCells = cells;
    board.m_iMovesLeft = movesLeft;
    return board;
}

bool KnightsAndDragons::IsSolved() const
{
    const auto isKnight = [this](int column) { return IsKnight(At({0, column})); };
    const auto isDragon = [this](int column) {
        // Empty is 0, which IsKnight also rejects, so it needs a test of its own.
        const int piece = At({1, column});
        return piece != kEmpty && !IsKnight(piece);
    };
    return At({0, 0}) == kEmpty && isKnight(1) && isKnight(2) && isKnight(3) && isDragon(0) && isDragon(1)
           && isDragon(2) && At({1, 3}) == kEmpty;
}

bool KnightsAndDragons::CanMove(Cell from, Cell to) const
{
    return IsInside(from) && IsInside(to) && At(from) != kEmpty && At(to) == kEmpty;
}

bool KnightsAndDragons::Move(Cell from, Cell to)
{
    if (!CanMove(from, to))
        return false;
    // The target is empty, so the swap leaves kEmpty behind the piece.
    std::swap(m_aCells[Index(from)], m_aCells[Index(to)]);
    --m_iMovesLeft;
    return true;
}
