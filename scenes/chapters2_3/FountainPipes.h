// The pipeline of the fountain: 4 rows by 8 columns of pieces, each turned by quarters. The water runs once every
// piece with a goal shows it; a straight piece looks alike after a half turn. Cells count column by column, as the
// saved game has them.
#pragma once

#include <array>

class FountainPipes {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 8;
    static constexpr int kCellCount = kRows * kColumns;
    static constexpr int kAnyTurn = -1;

    // Rows and columns count from 1.
    static int CellOf(int row, int column) { return kRows * (column - 1) + (row - 1); }
    static bool IsOnBoard(int row, int column) { return row >= 1 && row <= kRows && column >= 1 && column <= kColumns; }

    int GetTurn(int cell) const { return m_iTurns.at(cell); }
    void Turn(int cell) { m_iTurns.at(cell) = (m_iTurns.at(cell) + 1) % 4; }
    bool IsSolved() const;
    // Every piece with a goal shows it; the others keep their turns.
    void Solve();

    // For ListSaved. A board with a turn that is no quarter is taken back to its start, or to its goals if solved.
    std::array<int, kCellCount>& Turns() { return m_iTurns; }
    void Repair(bool solved);

private:
    std::array<int, kCellCount> m_iTurns{};
};
