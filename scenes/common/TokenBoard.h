// The rules of the puzzles in which a token moves to an empty cell that its own is linked to. Cells count from 0; a
// token is any number but kEmpty, and several may be alike.
#pragma once

#include <vector>

class TokenBoard {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kNowhere = -1;

    // A link may go one way only.
    using LinkTest = bool (*)(int from, int to);

    TokenBoard(std::vector<int> start, LinkTest isLinked);

    int GetCellCount() const { return int(m_vTokens.size()); }
    const std::vector<int>& GetTokens() const { return m_vTokens; }
    // Off the board there is nothing.
    int At(int cell) const { return IsCell(cell) ? m_vTokens[cell] : kEmpty; }
    // The first cell that holds it.
    int Find(int token) const;

    bool CanMove(int from, int to) const;
    // False, with nothing changed, for a move against the rules.
    bool Move(int from, int to);
    // Unless these are the board's own tokens in some order, it takes the start arrangement instead.
    void Arrange(std::vector<int> tokens);
    void Reset() { m_vTokens = m_vStart; }

private:
    bool IsCell(int cell) const { return cell >= 0 && cell < GetCellCount(); }

    std::vector<int> m_vStart;
    std::vector<int> m_vTokens;
    LinkTest m_IsLinked;
};
