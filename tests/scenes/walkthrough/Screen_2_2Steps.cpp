#include "game/stage/Stage.h"
#include "tests/scenes/walkthrough/Walkthrough.h"

#include <cmath>
#include <numbers>

namespace Testing {

// Each hand is pressed near the centre in its own direction, which takes that hand, and left straight above.
static void SetHandsToTwelve(Walker& player)
{
    constexpr TPoint kCentre{541, 256};
    constexpr TPoint kAbove{541, 150};
    for (const char* hand : {"zoom1_hand", "zoom1_hand2"}) {
        const double angle = -Widget(hand).GetFloat("Rotate") * std::numbers::pi / 180;
        const TPoint press{kCentre.x + int(std::lround(40 * std::cos(angle))),
                           kCentre.y + int(std::lround(40 * std::sin(angle)))};
        player.Drag(press, kAbove);
    }
}

WALKTHROUGH_STEP(SetClockAndTakeKey)
{
    player.Do("target_zoom_1");
    player.Apply("inventory_sinker2_03z1", "zoom1_target_sinker");
    player.Apply("inventory_clocks1_13z2", "zoom1_target_hand");
    SetHandsToTwelve(player);
    player.Do("zoom1_key5");
    player.Settle();
}

} // namespace Testing
