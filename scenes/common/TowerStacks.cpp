/*
 * Holds each shaft as a stack whose back is its top piece. Boards come from Tower or from the
 * checked FromStacks, and Move keeps the order, so the other methods can rely on every piece being
 * present once.
 */
#include "scenes/common/TowerStacks.h"

#include <algorithm>

TowerStacks TowerStacks::Tower(Pieces pieces, int shaft)
{
    Stack tower;
    // Three pieces give 1, 2, 3 from the bottom up when the first is the largest, and 3, 2, 1
    // otherwise.
    for (int rank = 0; rank < pieces.count; ++rank)
        tower.push_back(pieces.largest == Largest::First ? rank + 1 : pieces.count - rank);
    Stacks stacks;
    stacks.at(shaft) = std::move(tower);
    return TowerStacks(pieces, std::move(stacks));
}

std::optional<TowerStacks> TowerStacks::FromStacks(Pieces pieces, const Stacks& stacks)
{
    // Built before the check because IsLarger needs the numbering; it is returned only if all
    // tests pass.
    const TowerStacks board(pieces, stacks);
    std::vector<int> seen(pieces.count + 1);
    for (const Stack& stack : stacks) {
        for (size_t level = 0; level < stack.size(); ++level) {
            const int piece = stack[level];
            // The range is tested first, since the piece then serves as an index into `seen`.
            if (piece < 1 || piece > pieces.count || ++seen[piece] > 1)
                return std::nullopt;
            if (level > 0 && !board.IsLarger(stack[level - 1], piece))
                return std::nullopt;
        }
    }
    // Entry 0 stays 0 and no entry exceeds 1, so this count falls short exactly when a piece is
    // missing.
    if (std::ranges::count(seen, 1) != pieces.count)
        return std::nullopt;
    return board;
}

std::optional<int> TowerStacks::ShaftOf(int piece) const
{
    for (int shaft = 0; shaft < kShaftCount; ++shaft) {
        if (std::ranges::count(m_Stacks[shaft], piece) > 0)
            return shaft;
    }
    return std::nullopt;
}

std::optional<int> TowerStacks::TopOf(int shaft) const
{
    if (shaft < 0 || shaft >= kShaftCount || m_Stacks[shaft].empty())
        return std::nullopt;
    return m_Stacks[shaft].back();
}

bool TowerStacks::IsOnTop(int piece) const
{
    const std::optional<int> shaft = ShaftOf(piece);
    // An empty optional never equals a piece.
    return shaft && TopOf(*shaft) == piece;
}

bool TowerStacks::IsLarger(int piece, int than) const
{
    return m_Pieces.largest == Largest::First ? piece < than : piece > than;
}

bool TowerStacks::CanPlace(int piece, int shaft) const
{
    if (shaft < 0 || shaft >= kShaftCount)
        return false;
    const std::optional<int> top = TopOf(shaft);
    return !top || IsLarger(*top, piece);
}

bool TowerStacks::Move(int piece, int shaft)
{
    if (!IsOnTop(piece) || !CanPlace(piece, shaft))
        return false;
    // The piece is looked up and popped before it is pushed; afterwards it would stand on two
    // shafts and ShaftOf could name the wrong one.
    m_Stacks[*ShaftOf(piece)].pop_back();
    m_Stacks[shaft].push_back(piece);
    return true;
}

bool TowerStacks::IsWhole(int shaft) const
{
    // Pieces are distinct, so the height alone decides.
    return shaft >= 0 && shaft < kShaftCount && int(m_Stacks[shaft].size()) == m_Pieces.count;
}
