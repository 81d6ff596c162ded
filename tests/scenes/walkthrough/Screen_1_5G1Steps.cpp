#include "tests/scenes/walkthrough/Walkthrough.h"

#include "game/stage/WidgetRef.h"
#include "scenes/common/Visuals.h"

#include <algorithm>

namespace Testing {

// A cell of the comb by its row and its column, both from 1; row r has r cells.
struct CombCell {
    int row;
    int column;
};

struct PiecePlace {
    int piece;
    std::vector<CombCell> cells; // that its walls lie on
};

// Each wall between two cells of the upper five rows once, and none twice.
const PiecePlace kWalledComb[] = {
    {1, {{5, 1}, {5, 2}}},
    {2, {{6, 4}, {6, 5}, {6, 6}}},
    {3, {{1, 1}}},
    {4, {{4, 4}, {5, 4}, {5, 5}}},
    {5, {{2, 1}, {2, 2}}},
    {6, {{5, 5}, {4, 5}}},
    {7, {{3, 3}, {3, 4}, {2, 3}}},
    {8, {{5, 3}, {5, 4}, {4, 3}}},
    {9, {{4, 1}, {4, 2}}},
    {10, {{5, 3}}},
    {11, {{2, 1}, {3, 1}, {3, 2}}},
    {12, {{4, 1}, {5, 1}, {3, 1}}},
};

// The table shows the first five rows; the comb's foot, and the cells just beyond its right edge, lie on in the same
// steps.
static hxVec2 CentreOf(CombCell cell)
{
    const hxVec2 apex = Widget("cell1").GetCentre();
    const hxVec2 rowStep = Widget("cell2").GetCentre() - apex;
    const hxVec2 columnStep = Widget("cell3").GetCentre() - Widget("cell2").GetCentre();
    return apex + rowStep * float(cell.row - 1) + columnStep * float(cell.column - 1);
}

// A piece's picture begins at the left of its leftmost cell and the top of its highest, and the piece hangs from the
// pointer by its grip.
static TPoint DropPoint(const PiecePlace& place)
{
    const TWidgetRef cell = Widget("cell1");
    const hxVec2 halfCell{float(cell.GetInt("Width")) / 2, float(cell.GetInt("Height")) / 2};
    hxVec2 corner = CentreOf(place.cells.front());
    for (const CombCell& other : place.cells) {
        const hxVec2 centre = CentreOf(other);
        corner = {std::min(corner.x, centre.x), std::min(corner.y, centre.y)};
    }
    const TWidgetRef piece = Widget(Numbered("game_honeycomb", place.piece));
    const hxVec2 grip{piece.GetFloat("PointerX"), piece.GetFloat("PointerY")};
    const hxVec2 point = corner - halfCell + grip;
    return {int(point.x + 0.5f), int(point.y + 0.5f)};
}

static void WallComb(Walker& player)
{
    for (const PiecePlace& place : kWalledComb) {
        player.Click(Numbered("game_honeycomb", place.piece));
        player.ClickAt(DropPoint(place));
    }
}

WALKTHROUGH_STEP(SetHoneycombPiece)
{
    player.Apply("inventory_honeycomb1_07z1", "Target_Blocker");
}

WALKTHROUGH_STEP(SolveHoneycomb)
{
    player.SkipOrSolve(WallComb);
    player.Settle();
}

WALKTHROUGH_STEP(TakeBottleAndHalfPage)
{
    player.Do({"game_bottle", "game_letter"});
    player.WaitFor(Screen_1_5);
}

} // namespace Testing
