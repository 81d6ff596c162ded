// The board of the knights and the dragons: two rows of four cells, three dragons in the upper row and three knights in
// the lower, which must change rows within a number of moves. A piece moves into an empty cell; which cells are linked
// is not a rule of the board but of the game's data, so the board takes any move into an empty cell. When the moves
// run out without success, the board starts again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class KnightsAndDragons {
public:
    static constexpr int kRows = 2;
    static constexpr int kColumns = 4;
    static constexpr int kCellCount = kRows * kColumns;
    static constexpr int kMoves = 7;

    // Dragons are 1 to 3 and knights 11 to 13.
    static constexpr int kEmpty = 0;
    static constexpr int kKnightBase = 10;
    static constexpr int kPiecesOfEach = 3;

    // Row 0 is the upper row "A", row 1 the lower row "B"; columns count from 0.
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };
    // Row by row, the upper row first.
    using Cells = std::array<int, kCellCount>;

    static bool IsKnight(int piece) { return piece > kKnightBase; }
    static bool IsInside(Cell cell);
    // "A1" to "B4".
    static std::string NameOf(Cell cell);

    static KnightsAndDragons AtStart() { return {}; }
    // Nothing unless the cells hold the six pieces, each once, and two empty cells.
    static std::optional<KnightsAndDragons> FromSaved(const Cells& cells, int movesLeft);

    int At(Cell cell) const { return IsInside(cell) ? m_aCells[Index(cell)] : kEmpty; }
    const Cells& GetCells() const { return m_aCells; }
    int GetMovesLeft() const { return m_iMovesLeft; }

    // The knights fill the upper row but its first cell, the dragons the lower row but its last.
    bool IsSolved() const;
    bool IsOutOfMoves() const { return m_iMovesLeft <= 0; }
    // From a piece into an empty cell.
    bool CanMove(Cell from, Cell to) const;
    // Costs a move. False, with nothing changed, where CanMove is false.
    bool Move(Cell from, Cell to);
    void Reset() { *this = AtStart(); }

private:
    KnightsAndDragons() = default;

    static int Index(Cell cell) { return cell.row * kColumns + cell.column; }

    static constexpr Cells kStart = {kEmpty, 1, 2, 3, kKnightBase + 1, kKnightBase + 2, kKnightBase + 3, kEmpty};

    Cells m_aCells = kStart;
    int m_iMovesLeft = kMoves;
};
