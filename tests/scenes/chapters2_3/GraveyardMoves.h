// How the graveyard's two puzzles are solved by hand, for their scene tests and the walkthrough alike.
#pragma once

#include "scenes/chapters2_3/CoffinBoard.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {

// The tombstone pieces, with the turn they lie at and the place of their top left corner.
struct TombstonePiece {
    const char* name;
    int startAngle;
    TPoint place;
};

inline constexpr TombstonePiece kTombstonePieces[] = {
    {"fragment1", 90, {104, 259}},   {"fragment2", 45, {155, 257}},    {"fragment3", 0, {101, 145}},
    {"fragment4", 90, {283, 143}},   {"fragment5", 180, {176, 145}},   {"fragment6", 0, {85, 48}},
    {"fragment2-1", 90, {766, 245}}, {"fragment2-2", 180, {678, 203}}, {"fragment2-3", 0, {663, 127}},
    {"fragment2-4", 270, {670, 90}}, {"fragment2-5", 0, {690, 29}},
};

// Where the pointer puts a carried piece, which hangs by its centre, with its corner that far from its place.
inline TPoint DropPoint(const TombstonePiece& piece, TPoint off = {})
{
    const TWidgetRef widget = Widget(piece.name);
    return {piece.place.x + widget.GetInt("Width") / 2 + off.x, piece.place.y + widget.GetInt("Height") / 2 + off.y};
}

// The piece follows the pointer at the next update, and a person waits to see it there.
inline void DropAt(ScenePlayer& player, TPoint point)
{
    player.HoverAt(point);
    player.ClickAt(point);
    player.Settle();
}

inline void TurnCarriedPiece(ScenePlayer& player, int presses)
{
    for (int press = 0; press < presses; ++press)
        player.ClickAt({512, 400}, Button::Right);
}

// Turned upright on the way.
inline void PlaceTombstonePiece(ScenePlayer& player, const TombstonePiece& piece)
{
    player.Click(piece.name);
    TurnCarriedPiece(player, (8 - piece.startAngle / 45) % 8);
    DropAt(player, DropPoint(piece));
}

inline void MendTombstones(ScenePlayer& player)
{
    for (const TombstonePiece& piece : kTombstonePieces)
        PlaceTombstonePiece(player, piece);
}

struct CoffinSlide {
    int coffin; // in the board's numbering
    int cells;  // right or down
};

// The shortest way out of the coffins.
inline constexpr CoffinSlide kCoffinSolution[] = {
    {2, -1}, {3, 1},   {7, 1},   {6, 1}, {10, 1},  {11, 1},  {1, -2}, {13, -1}, {14, -1}, {8, -2}, {9, 1}, {12, 1},
    {5, 2},  {13, -2}, {14, -2}, {1, 2}, {10, -1}, {11, -1}, {6, -2}, {7, -2},  {9, 1},   {12, 1}, {1, 4},
};

inline void DragCoffin(ScenePlayer& player, std::string_view coffin, TPoint by)
{
    const TPoint from = *player.FindPoint(coffin);
    player.Drag(coffin, {from.x + by.x, from.y + by.y});
    player.Wait(1'000); // the springs carry it to its cell
}

inline void SlideCoffin(ScenePlayer& player, const CoffinSlide& slide)
{
    constexpr int kCell = 84;
    static const CoffinBoard kStart;
    const CoffinBoard::Coffin& coffin = kStart[slide.coffin];
    const int pixels = slide.cells * kCell;
    DragCoffin(player, coffin.name, coffin.horizontal ? TPoint{pixels, 0} : TPoint{0, pixels});
}

inline void SlideCoffinsOut(ScenePlayer& player)
{
    for (const CoffinSlide& slide : kCoffinSolution)
        SlideCoffin(player, slide);
}

} // namespace Testing
