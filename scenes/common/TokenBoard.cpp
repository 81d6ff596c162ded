/*
 * Keeps the start arrangement beside the current one, as the way back for Reset and the measure
 * for Arrange.
 */
#include "scenes/common/TokenBoard.h"

#include <algorithm>

TokenBoard::TokenBoard(std::vector<int> start, LinkTest isLinked)
    : m_vStart(std::move(start))
    , m_vTokens(m_vStart)
    , m_IsLinked(isLinked)
{
}

int TokenBoard::Find(int token) const
{
    const auto found = std::ranges::find(m_vTokens, token);
    return found != m_vTokens.end() ? int(found - m_vTokens.begin()) : kNowhere;
}

bool TokenBoard::CanMove(int from, int to) const
{
    // A `from` off the board reads as empty and fails first. `to` needs IsCell, because At calls
    // an outside cell empty too, and Move indexes with both.
    return At(from) != kEmpty && IsCell(to) && At(to) == kEmpty && m_IsLinked(from, to);
}

bool TokenBoard::Move(int from, int to)
{
    if (!CanMove(from, to))
        return false;
    std::swap(m_vTokens[from], m_vTokens[to]);
    return true;
}

void TokenBoard::Arrange(std::vector<int> tokens)
{
    // For a start of {1, 2, 0}, {0, 2, 1} is accepted but {1, 1, 0} is not.
    if (std::ranges::is_permutation(tokens, m_vStart))
        m_vTokens = std::move(tokens);
    else
        Reset();
}
