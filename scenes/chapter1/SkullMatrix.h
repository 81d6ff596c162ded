// The rules of the skull matrix on the mansion door: 8 x 8 skulls of six colours, of which two neighbours may change
// places when one of them then touches a skull of its own colour. The door opens once the sixteen green skulls fill the
// central square, in any order.
#pragma once

#include <array>
#include <optional>

class SkullMatrix {
public:
    static constexpr int kSide = 8;
    static constexpr int kCellCount = kSide * kSide;
    static constexpr int kScrambleSwaps = 30000;

    // Column and row, from 0; the rows count downwards.
    struct Cell {
        int x = 0;
        int y = 0;

        bool operator==(const Cell&) const = default;
        bool IsOnBoard() const { return x >= 0 && x < kSide && y >= 0 && y < kSide; }
    };

    // The three cells that stay empty until the player brings their skulls.
    static constexpr std::array<Cell, 3> kSkullCells{{{0, 1}, {1, 1}, {2, 1}}};
    static constexpr char kGreen = 'G';
    // The square of columns and rows 2 to 5, which the green skulls must fill.
    static bool IsInCentre(Cell cell) { return cell.x >= 2 && cell.x <= 5 && cell.y >= 2 && cell.y <= 5; }

    // A piece is known by its home: 10 x (column + 1) + (row + 1), so 11 to 88.
    static int CodeOf(Cell home) { return 10 * (home.x + 1) + home.y + 1; }
    static bool IsPiece(int code);
    static Cell HomeOf(int piece) { return {piece / 10 - 1, piece % 10 - 1}; }
    // Only whether two letters are alike matters; 'G' is green.
    static char ColourOf(int piece);

    // Column by column, as saved games hold them.
    using Codes = std::array<int, kCellCount>;

    // Every piece at home, which is the solved board.
    SkullMatrix() { Solve(); }

    int At(Cell cell) const { return m_Codes[IndexOf(cell)]; }
    char ColourAt(Cell cell) const { return ColourOf(At(cell)); }
    Cell Find(int piece) const;
    const Codes& GetCodes() const { return m_Codes; }

    // Whether the two may change places: one of them would touch a skull of its own colour there. A cell may be
    // changed with itself, and then only its own neighbours count.
    bool CanSwap(Cell first, Cell second) const;
    // What the player may do: swap the selected skull with a side neighbour, or with itself.
    bool CanPlayerSwap(Cell selected, Cell clicked) const;
    void Swap(Cell first, Cell second);

    bool IsSolved() const;
    void Solve();
    // Makes that many random swaps that pass the colour test, side by side or across a corner, and never in the skull
    // cells. Draws from the game's generator, four numbers an attempt.
    void Scramble();
    // Unless these are the 64 pieces in some order, nothing changes and the answer is false.
    bool Arrange(const Codes& codes);

private:
    static int IndexOf(Cell cell) { return cell.x * kSide + cell.y; }
    static bool IsSkullCell(Cell cell);
    // Whether the piece of `from` would touch its own colour at `to`, apart from `from` itself.
    bool CanMoveTo(Cell to, Cell from) const;

    Codes m_Codes{};
};
