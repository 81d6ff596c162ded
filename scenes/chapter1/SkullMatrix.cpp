/*
 * Keeps the board as 64 piece codes and decides which swaps are allowed. A code gives the piece's
 * home cell, and the home cell gives its colour, so colours are looked up and never stored. The
 * player's swaps and the scramble share one colour test, CanSwap, and differ in which cells they
 * let it see. Swap itself tests nothing, so callers must ask first.
 */
#include "scenes/chapter1/SkullMatrix.h"

#include "framework/base/Random.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// The colour of each home cell, row by row.
constexpr std::string_view kColours[SkullMatrix::kSide] = {
    "VYBAYRRR",
    "AAYBYAVR",
    "BAGGGGAR",
    "ARGGGGRV",
    "AAGGGGVB",
    "VBGGGGYV",
    "BRBBYAYB",
    "YYBAVYRV",
};

// Corners are left out: skulls that meet only across a corner do not touch.
constexpr SkullMatrix::Cell kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

// Both digits must be 1 to 8, so 18 is a piece but 19 and 80 are not.
bool SkullMatrix::IsPiece(int code)
{
    return code / 10 >= 1 && code / 10 <= kSide && code % 10 >= 1 && code % 10 <= kSide;
}

// The code must pass IsPiece, or the table is read out of bounds. Piece 31 has its home in column
// 2, row 0, which is 'B'.
char SkullMatrix::ColourOf(int piece)
{
    const Cell home = HomeOf(piece);
    return kColours[home.y][home.x];
}

// Undoes IndexOf: index 17 is column 2, row 1. A code that is not there gives index 64 and so the
// cell {8, 0}, off the board.
SkullMatrix::Cell SkullMatrix::Find(int piece) const
{
    const int index = int(std::ranges::find(m_Codes, piece) - m_Codes.begin());
    return {index / kSide, index % kSide};
}

bool SkullMatrix::CanMoveTo(Cell to, Cell from) const
{
    const char colour = ColourAt(from);
    return std::ranges::any_of(kSides, [&](Cell side) {
        const Cell neighbour{to.x + side.x, to.y + side.y};
        // The piece leaves `from`, so it must not count itself as its own neighbour.
        return neighbour.IsOnBoard() && neighbour != from && ColourAt(neighbour) == colour;
    });
}

bool SkullMatrix::CanSwap(Cell first, Cell second) const
{
    return CanMoveTo(first, second) || CanMoveTo(second, first);
}

bool SkullMatrix::CanPlayerSwap(Cell selected, Cell clicked) const
{
    // A corner neighbour has distance 2 and is refused. The board tests stand before CanSwap,
    // which would read outside the codes.
    const int distance = std::abs(selected.x - clicked.x) + std::abs(selected.y - clicked.y);
    return selected.IsOnBoard() && clicked.IsOnBoard() && distance <= 1 && CanSwap(clicked, selected);
}

void SkullMatrix::Swap(Cell first, Cell second)
{
    std::swap(m_Codes[IndexOf(first)], m_Codes[IndexOf(second)]);
}

bool SkullMatrix::IsSolved() const
{
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            if (IsInCentre({x, y}) && ColourAt({x, y}) != kGreen)
                return false;
        }
    }
    return true;
}

void SkullMatrix::Solve()
{
    // Columns outside and rows inside write the codes in rising order, 11 to 88, which Arrange
    // relies on.
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y)
            m_Codes[IndexOf({x, y})] = CodeOf({x, y});
    }
}

bool SkullMatrix::IsSkullCell(Cell cell)
{
    return std::ranges::count(kSkullCells, cell) > 0;
}

// The second cell is the first itself or lies to its left, above it or across its upper left corner. Nothing makes
// sure that the player can undo it all, since a swap across a corner is not the player's to make.
void SkullMatrix::Scramble()
{
    // Only swaps that are made count, not attempts.
    for (int swaps = 0; swaps < kScrambleSwaps;) {
        Cell first;
        first.x = Fw::Rand() % kSide;
        first.y = Fw::Rand() % kSide;
        Cell second;
        second.x = first.x - 1 + Fw::Rand() % 2;
        second.y = first.y - 1 + Fw::Rand() % 2;
        if (!second.IsOnBoard() || IsSkullCell(first) || IsSkullCell(second) || !CanSwap(first, second))
            continue;
        Swap(first, second);
        ++swaps;
    }
}

bool SkullMatrix::Arrange(const Codes& codes)
{
    // A sorted copy equals the solved board only if each piece occurs once, so duplicates and
    // foreign codes fail before m_Codes is touched.
    Codes sorted = codes;
    std::ranges::sort(sorted);
    SkullMatrix home;
    if (sorted != home.m_Codes)
        return false;
    m_Codes = codes;
    return true;
}
