/*
 * Holds the coffins and works out how far each can slide. A drag goes through Slide, which clamps
 * the target to GetRange, and ends in Drop, which puts it on a whole cell; Advance then lets the
 * drawn place follow. The rules read the targets and not the drawn values, so a coffin still
 * gliding already counts as arrived. GetPlaces and Arrange carry the targets to and from a saved
 * game.
 */
#include "scenes/chapters2_3/CoffinBoard.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStiffness = 40;
// Rows count from 0, so this is the third.
constexpr int kKeyRow = 2;

// Ends are exclusive, so coffins that merely touch do not overlap: cells 1 to 2 and 3 to 4 give 3
// < 3, which is false.
bool Overlap(int start, int length, int otherStart, int otherLength)
{
    return otherStart < start + length && start < otherStart + otherLength;
}

} // namespace

CoffinBoard::Coffin::Coffin(int column, int row, bool isHorizontal, int cells, std::string_view widget)
    : horizontal(isHorizontal)
    , length(cells)
    , name(widget)
{
    // Value and target are set together, so that the coffin starts at rest and does not glide into
    // place.
    x.SetValue(float(column));
    x.SetTarget(float(column));
    y.SetValue(float(row));
    y.SetTarget(float(row));
    x.SetStiffness(kStiffness);
    y.SetStiffness(kStiffness);
}

// The four corners are empty, and the key coffin's way out is blocked by the two upright coffins at the right.
CoffinBoard::CoffinBoard()
    : m_Coffins{{
        {2, 2, true, 2, "coffin4802"},
        {1, 0, true, 2, "coffin4370"},
        {3, 0, true, 2, "coffin171"},
        {0, 1, true, 2, "coffin"},
        {2, 1, true, 2, "coffin4292"},
        {1, 5, true, 2, "coffin991"},
        {3, 5, true, 2, "coffin4223"},
        {4, 4, true, 2, "coffin4552"},
        {4, 1, false, 3, "coffin2"},
        {0, 2, false, 3, "coffin2436"},
        {1, 2, false, 3, "coffin3"},
        {5, 1, false, 3, "coffin3968"},
        {2, 3, false, 2, "coffin4"},
        {3, 3, false, 2, "coffin586"},
    }}
{
}

int CoffinBoard::Find(std::string_view name) const
{
    for (int index = 1; index <= kCount; ++index) {
        if ((*this)[index].name == name)
            return index;
    }
    // Not a coffin's number: operator[] throws on it, so callers must test for it.
    return 0;
}

// Other coffins count where they are going, not where they are drawn.
bool CoffinBoard::CanPlace(int index, int column, int row) const
{
    const Coffin& moved = (*this)[index];
    for (int other = 1; other <= kCount; ++other) {
        if (other == index)
            continue;
        const Coffin& b = (*this)[other];
        // During a drag a target may lie between cells; 2.6 counts as cell 2.
        const int bx = int(std::floor(b.x.GetTarget()));
        const int by = int(std::floor(b.y.GetTarget()));
        bool blocks = false;
        // Coffins in the same direction collide if they share a line and overlap along it,
        // crossing ones if the upright's column and the level one's row meet within both. The
        // board's edges are not tested here.
        if (moved.horizontal && b.horizontal)
            blocks = row == by && Overlap(column, moved.length, bx, b.length);
        else if (!moved.horizontal && !b.horizontal)
            blocks = column == bx && Overlap(row, moved.length, by, b.length);
        else if (moved.horizontal)
            blocks = by <= row && row < by + b.length && column <= bx && bx < column + moved.length;
        else
            blocks = row <= by && by < row + moved.length && bx <= column && column < bx + b.length;
        if (blocks)
            return false;
    }
    return true;
}

std::pair<int, int> CoffinBoard::GetRange(int index) const
{
    const Coffin& coffin = (*this)[index];
    const int along = int(coffin.horizontal ? coffin.x.GetTarget() : coffin.y.GetTarget());
    const int across = int(coffin.horizontal ? coffin.y.GetTarget() : coffin.x.GetTarget());
    const auto fits = [&](int p) { return coffin.horizontal ? CanPlace(index, p, across) : CanPlace(index, across, p); };
    // Only the third row has a way off the board.
    const bool leadsOut = coffin.horizontal && coffin.y.GetTarget() == float(kKeyRow);
    // With two cells the key coffin may go up to 6 + 2 - 2 = 6, which is kOut; another level one
    // of that length stops at 4.
    const int limit = (leadsOut ? kSize + 2 : kSize) - coffin.length;

    // Going cell by cell from where the coffin lies stops at the first obstacle, so it cannot jump
    // over one. Both loops end one cell too far, hence the correction on return. At the start the
    // key coffin is held on both sides and gets {2, 2}.
    int low = along;
    while (low >= 0 && fits(low))
        --low;
    int high = along;
    while (high <= limit && fits(high))
        ++high;
    return {low + 1, high - 1};
}

void CoffinBoard::Slide(int index, float cells)
{
    const auto [low, high] = GetRange(index);
    hxDampedValue& axis = (*this)[index].horizontal ? (*this)[index].x : (*this)[index].y;
    // std::clamp needs low <= high, which holds as long as the coffin's present cell fits.
    axis.SetTarget(std::clamp(axis.GetTarget() + cells, float(low), float(high)));
}

void CoffinBoard::Drop(int index)
{
    // Half-way goes up: 2.5 becomes 3 and 2.4 becomes 2. The axis across is already whole and
    // stays.
    for (hxDampedValue* axis : {&(*this)[index].x, &(*this)[index].y})
        axis->SetTarget(std::floor(axis->GetTarget() + 0.5f));
}

void CoffinBoard::DriveKeyOut()
{
    (*this)[kKeyCoffin].x.SetValue(kOut);
    (*this)[kKeyCoffin].x.SetTarget(kOut);
}

void CoffinBoard::Advance(float seconds)
{
    for (Coffin& coffin : m_Coffins) {
        coffin.x.Update(seconds);
        coffin.y.Update(seconds);
    }
}

CoffinBoard::Places CoffinBoard::GetPlaces() const
{
    Places places;
    for (int index = 1; index <= kCount; ++index) {
        const Coffin& coffin = (*this)[index];
        places[size_t(index - 1)] = {int(std::floor(coffin.x.GetTarget())), int(std::floor(coffin.y.GetTarget()))};
    }
    return places;
}

bool CoffinBoard::Arrange(const Places& places)
{
    // A fresh board supplies each coffin's own row or column for the test below, and takes the
    // changes until all have passed.
    CoffinBoard arranged;
    for (int index = 1; index <= kCount; ++index) {
        Coffin& coffin = arranged[index];
        const auto [column, row] = places[size_t(index - 1)];
        const int along = coffin.horizontal ? column : row;
        const bool staysInLine = coffin.horizontal ? row == int(coffin.y.GetTarget()) : column == int(coffin.x.GetTarget());
        // The key coffin's head may stand at 6, off the board.
        const bool leadsOut = index == kKeyCoffin;
        if (!staysInLine || along < 0 || along > (leadsOut ? kSize : kSize - coffin.length))
            return false;
        for (hxDampedValue* axis : {&coffin.x, &coffin.y}) {
            const float cell = float(axis == &coffin.x ? column : row);
            axis->SetValue(cell);
            axis->SetTarget(cell);
        }
    }
    // A second pass, because CanPlace compares with the other coffins' targets, which must all be
    // set first.
    for (int index = 1; index <= kCount; ++index) {
        if (!arranged.CanPlace(index, places[size_t(index - 1)].first, places[size_t(index - 1)].second))
            return false;
    }
    *this = arranged;
    return true;
}
