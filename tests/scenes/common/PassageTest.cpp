// The table-only location, played in the passage, the room of the scales and the passage off the hall.
#include "tests/support/ScenePlayer.h"

#include <string>

namespace Testing {
namespace {

float ScreenScale()
{
    return std::stof(Widget("Screen").GetText("Scale"));
}

TEST(Passage, OnlyAnExitThatSaysSoZoomsTowardItselfWhileTheScreenFades)
{
    struct Case {
        GameState from;
        const char* exit;
        GameState to;
        bool zooms;
    };
    const Case cases[] = {
        {Screen_4_12, "target4_13", Screen_4_13, true},
        {Screen_4_12, "target_back", Screen_4_10, false},
        {Screen_4_13, "target_4_13_g1", Screen_4_13G1, false},
        {Screen_4_14, "target_screen4_14h1", Screen_4_14H1, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(c.from);
        player.Click(c.exit);
        player.Wait(300);
        EXPECT_EQ(ScreenScale() > 1.1f, c.zooms) << c.exit;
        player.WaitFor(c.to);
    }
}

} // namespace
} // namespace Testing
