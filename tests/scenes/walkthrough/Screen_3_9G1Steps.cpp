#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

struct Slide {
    const char* coffin;
    int cells; // right or down
    bool horizontal;
};

// The shortest way out: 23 slides.
constexpr Slide kSolution[] = {
    {"coffin4370", -1, true},  {"coffin171", 1, true},   {"coffin4223", 1, true},  {"coffin991", 1, true},
    {"coffin2436", 1, false},  {"coffin3", 1, false},    {"coffin4802", -2, true}, {"coffin4", -1, false},
    {"coffin586", -1, false},  {"coffin4552", -2, true}, {"coffin2", 1, false},    {"coffin3968", 1, false},
    {"coffin4292", 2, true},   {"coffin4", -2, false},   {"coffin586", -2, false}, {"coffin4802", 2, true},
    {"coffin2436", -1, false}, {"coffin3", -1, false},   {"coffin991", -2, true},  {"coffin4223", -2, true},
    {"coffin2", 1, false},     {"coffin3968", 1, false}, {"coffin4802", 4, true},
};

void SlideCoffins(Walker& player)
{
    for (const Slide& slide : kSolution) {
        const TPoint from = *player.FindPoint(slide.coffin);
        const int pixels = slide.cells * 84;
        player.Drag(slide.coffin, slide.horizontal ? TPoint{from.x + pixels, from.y} : TPoint{from.x, from.y + pixels});
        player.Wait(1'000); // the springs carry it to its cell
    }
}

} // namespace

WALKTHROUGH_STEP(DriveKeyCoffinOut)
{
    player.SkipOrSolve(SlideCoffins);
    player.Settle();
    player.Go("key", Screen_3_9);
}

} // namespace Testing
