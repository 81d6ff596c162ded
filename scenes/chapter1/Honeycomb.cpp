/*
 * Holds the rules of a puzzle in which pieces made of walls are laid on a triangular honeycomb
 * until its cells are closed off from each other. The state is anchors, which gives for each piece
 * the cell where its first cell lies, or kOffBoard. Lay turns a piece and an anchor into
 * footprints, FitsComb checks these against the comb's edge, and Walls, built afresh from the
 * anchors for each check, tells which walls already stand. Pieces and cells count from 1, so piece
 * n is entry n - 1.
 */
#include "scenes/chapter1/Honeycomb.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int kRows = 6; // the last is the comb's foot, whose cells need not be closed
constexpr int kFootPiece = 2;
constexpr int kSideCount = 6;
constexpr float kSnapDistance = 50;

constexpr hxVec2 kApexCorner{429, 186};
constexpr hxVec2 kCellPitch{92, 80};

// Masks of a cell's sides, anticlockwise.
enum Side : unsigned { E = 1,
                       NE = 2,
                       NW = 4,
                       W = 8,
                       SW = 16,
                       SE = 32 };

// Both count from 1, and row r has r columns.
struct Place {
    int row = 0;
    int column = 0;

    Place operator+(Place other) const { return {row + other.row, column + other.column}; }
    Place operator-(Place other) const { return {row - other.row, column - other.column}; }
    // A row below 1 fails too, since no column is then both at least 1 and at most row. Walls
    // relies on this when it indexes its array.
    bool IsOnBoard() const { return row <= kRows && column >= 1 && column <= row; }
};

// In the order of the bits in Side. Opposite sides are three apart, which Walls::Raise depends on.
constexpr Place kStepThroughSide[kSideCount] = {{0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {1, 1}};

struct CellSides {
    int cell;
    unsigned sides;
};

// Each as it would lie near the bottom left corner.
const std::vector<CellSides> kShapes[Honeycomb::kPieceCount] = {
    {{11, W | SW | SE}, {12, SW | SE}},
    {{11, NE | NW}, {12, NE | NW}, {13, NW}},
    {{11, E | NE | NW | W}},
    {{7, NW | W | SW}, {11, E}, {12, W}},
    {{11, E | NE | NW}, {12, NE | NW | W}},
    {{11, E | NE | NW}, {7, W | SW}},
    {{11, E | NE | NW}, {12, W | SW}, {7, W | SW}},
    {{11, E | NE}, {12, NW | W}, {7, NE | NW | W | SW | SE}},
    {{11, E | NE | SE}, {12, NW | W | SW}},
    {{11, NW | W | SW}},
    {{7, W | SW | SE}, {11, E | NE | NW}, {12, E | NE | NW | W | SW}},
    {{7, NW | W | SW}, {11, E | NE | NW}, {4, W}},
};

Place CellRowColumn(int cell)
{
    Place place{1, cell};
    // Takes off whole rows until the rest fits: cell 12 loses 1, 2, 3 and 4 and ends up in row 5,
    // column 2.
    while (place.column > place.row)
        place.column -= place.row++;
    return place;
}

hxVec2 CellPosition(Place place)
{
    const auto rowsDown = float(place.row - 1);
    // Each row starts half a cell further left. Row 5, column 2 lies at x = 429 + (1 - 2) * 92 =
    // 337 and y = 186 + 4 * 80 = 506.
    return kApexCorner + hxVec2{(float(place.column - 1) - rowsDown / 2) * kCellPitch.x, rowsDown * kCellPitch.y};
}

// What a piece covers of one cell, or of a place just outside the triangle.
struct Footprint {
    Place place;
    unsigned sides;
};

std::vector<Footprint> Lay(int piece, int anchor)
{
    const std::vector<CellSides>& shape = kShapes[piece - 1];
    // The shift is in rows and columns because rows differ in length. Piece 4, drawn on cells 7,
    // 11 and 12, covers 4, 7 and 8 when anchored at 4, whereas taking 3 off each number would give
    // 4, 8 and 9.
    const Place shift = CellRowColumn(anchor) - CellRowColumn(shape.front().cell);

    std::vector<Footprint> footprints;
    footprints.reserve(shape.size());
    for (const auto& [cell, sides] : shape)
        footprints.push_back({CellRowColumn(cell) + shift, sides});
    return footprints;
}

bool IsWithinComb(int piece, Footprint footprint)
{
    const auto [row, column] = footprint.place;
    if (row == kRows)
        return piece == kFootPiece && column >= 2 && column <= kRows;
    if (row < 1 || row > kRows || column < 1 || column > row + 1)
        return false;

    // From just beyond the right edge a piece may still lean on the comb.
    const unsigned leaning = row == kRows - 1 ? W : W | SW;
    // The W and SW sides of the outside place {4, 5} are the outer sides of {4, 4} and {5, 5}.
    // Beside row 5 the SW neighbour is a cell of the foot, so only W is left.
    return column <= row || (footprint.sides & ~leaning) == 0;
}

bool FitsComb(int piece, int anchor)
{
    return std::ranges::all_of(Lay(piece, anchor), [&](Footprint footprint) { return IsWithinComb(piece, footprint); });
}

// The walls that stand. One between two cells stands for both; what lies beyond the edge is not recorded.
class Walls {
public:
    explicit Walls(const Honeycomb::Anchors& anchors)
    {
        for (int piece = 1; piece <= Honeycomb::kPieceCount; ++piece) {
            if (anchors[piece - 1] == Honeycomb::kOffBoard)
                continue;
            for (const Footprint& footprint : Lay(piece, anchors[piece - 1]))
                Raise(footprint);
        }
    }

    unsigned Around(Place place) const { return place.IsOnBoard() ? m_Sides[place.row - 1][place.column - 1] : 0; }

private:
    void Raise(Footprint footprint)
    {
        if (!footprint.place.IsOnBoard())
            return;
        for (int side = 0; side < kSideCount; ++side) {
            if (footprint.sides & (1u << side)) {
                Mark(footprint.place, side);
                // The same wall seen from the neighbour: E of {5, 1} is side 0, so side 3, W, is
                // marked at {5, 2}. Mark ignores a neighbour off the board.
                Mark(footprint.place + kStepThroughSide[side], (side + kSideCount / 2) % kSideCount);
            }
        }
    }

    void Mark(Place place, int side)
    {
        if (place.IsOnBoard())
            m_Sides[place.row - 1][place.column - 1] |= 1u << side;
    }

    unsigned m_Sides[kRows][kRows] = {};
};

// The sides that lead to another cell, the foot's included. For the top cell these are SW and SE,
// 16 + 32 = 48.
unsigned InnerSides(Place place)
{
    unsigned sides = 0;
    for (int side = 0; side < kSideCount; ++side) {
        if ((place + kStepThroughSide[side]).IsOnBoard())
            sides |= 1u << side;
    }
    return sides;
}

} // namespace

bool Honeycomb::CanPlacePiece(int cell, int piece) const
{
    Anchors others = anchors;
    // The piece comes off first, or it would collide with its own walls when it is moved slightly
    // or checked by IsValid. Pieces may share a cell, but not a wall.
    others[piece - 1] = kOffBoard;
    const Walls walls(others);

    const auto doublesWall = [&](Footprint footprint) { return (walls.Around(footprint.place) & footprint.sides) != 0; };
    return FitsComb(piece, cell) && std::ranges::none_of(Lay(piece, cell), doublesWall);
}

bool Honeycomb::Drop(int piece, hxVec2 corner)
{
    int nearest = kOffBoard;
    float leastSquare = std::numeric_limits<float>::max();
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const hxVec2 miss = PiecePosition(piece, cell) - corner;
        const float square = miss.x * miss.x + miss.y * miss.y;
        if (square < leastSquare && CanPlacePiece(cell, piece)) {
            nearest = cell;
            leastSquare = square;
        }
    }
    // If no cell fits, leastSquare is still the maximum and the piece goes off the board, even if
    // it was placed before. A miss of {30, 40} squares to 2500 and just snaps.
    anchors[piece - 1] = leastSquare <= kSnapDistance * kSnapDistance ? nearest : kOffBoard;
    return IsPlaced(piece);
}

bool Honeycomb::IsSolved() const
{
    const Walls walls(anchors);
    // The foot's own cells are skipped, yet the walls between row 5 and the foot must stand, since
    // InnerSides counts them.
    for (int row = 1; row < kRows; ++row) {
        for (int column = 1; column <= row; ++column) {
            if (InnerSides({row, column}) & ~walls.Around({row, column}))
                return false;
        }
    }
    return true;
}

bool Honeycomb::IsValid() const
{
    const auto isCell = [](int anchor) { return anchor == kOffBoard || (anchor >= 1 && anchor <= kCellCount); };
    // Comes before any piece is laid, since Lay expects the number of a real cell.
    if (!std::ranges::all_of(anchors, isCell))
        return false;
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        if (IsPlaced(piece) && !CanPlacePiece(GetAnchor(piece), piece))
            return false;
    }
    return true;
}

hxVec2 Honeycomb::PiecePosition(int piece, int cell)
{
    constexpr float kFar = std::numeric_limits<float>::max();
    hxVec2 corner{kFar, kFar};
    for (const Footprint& footprint : Lay(piece, cell)) {
        const hxVec2 position = CellPosition(footprint.place);
        // The least x and the least y may come from different cells: piece 4 at cell 7 takes x =
        // 245 from cell 11 and y = 426 from cell 7.
        corner = {std::min(corner.x, position.x), std::min(corner.y, position.y)};
    }
    return corner;
}
