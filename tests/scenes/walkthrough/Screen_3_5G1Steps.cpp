#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

struct Piece {
    const char* name;
    int startAngle;
    TPoint place; // of its top left corner
};

constexpr Piece kPieces[] = {
    {"fragment1", 90, {104, 259}},   {"fragment2", 45, {155, 257}},    {"fragment3", 0, {101, 145}},
    {"fragment4", 90, {283, 143}},   {"fragment5", 180, {176, 145}},   {"fragment6", 0, {85, 48}},
    {"fragment2-1", 90, {766, 245}}, {"fragment2-2", 180, {678, 203}}, {"fragment2-3", 0, {663, 127}},
    {"fragment2-4", 270, {670, 90}}, {"fragment2-5", 0, {690, 29}},
};

// Each piece is turned upright on the way, and hangs by its centre.
void MendTombstones(Walker& player)
{
    for (const Piece& piece : kPieces) {
        player.Click(piece.name);
        for (int press = 0; press < (8 - piece.startAngle / 45) % 8; ++press)
            player.ClickAt({512, 400}, Button::Right);
        const TWidgetRef widget = Widget(piece.name);
        const TPoint drop{piece.place.x + widget.GetInt("Width") / 2, piece.place.y + widget.GetInt("Height") / 2};
        player.HoverAt(drop);
        player.ClickAt(drop);
        player.Settle();
    }
}

} // namespace

WALKTHROUGH_STEP(SolveTombstones)
{
    player.SkipOrSolve(MendTombstones);
    player.WaitFor(Screen_3_5);
}

} // namespace Testing
