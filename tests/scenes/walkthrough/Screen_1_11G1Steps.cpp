#include "tests/scenes/walkthrough/Walkthrough.h"

#include "game/stage/WidgetRef.h"
#include "scenes/common/Visuals.h"

#include <cctype>

namespace Testing {

constexpr int kLampRows = 3;
constexpr int kStripLength = 6;

// The number at the end of the picture's name: a row is right when its first window shows the first of its strip.
static int FirstPictureOfRow(int row)
{
    const std::string picture = Widget(Numbered("puzzle_", row), 1).GetText("Image");
    if (picture.empty() || !std::isdigit(static_cast<unsigned char>(picture.back())))
        throw PlayerStuck("row " + std::to_string(row) + " shows no numbered picture");
    return picture.back() - '0';
}

// The right button brings the strip's earlier pictures in, the left one its later ones; each row takes the shorter way.
static void ShiftStrips(Walker& player)
{
    for (int row = 1; row <= kLampRows; ++row) {
        const int rightClicks = FirstPictureOfRow(row) - 1;
        const bool goesRight = rightClicks <= kStripLength - rightClicks;
        const std::string button = Numbered(goesRight ? "Target_R" : "Target_L", row);
        for (int click = 0; click < (goesRight ? rightClicks : kStripLength - rightClicks); ++click)
            player.Click(button);
    }
}

WALKTHROUGH_STEP(SetLampFragment)
{
    player.Apply("inventory_puzzle1_06", "Target_Blocker");
}

WALKTHROUGH_STEP(SolveLamp)
{
    player.SkipOrSolve(ShiftStrips);
    player.WaitFor(Screen_1_11);
}

} // namespace Testing
