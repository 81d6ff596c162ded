// The table-only location, played in the passages of chapter 4.
#include "tests/support/ScenePlayer.h"

#include <string>

namespace Testing {
namespace {

float ScreenScale()
{
    return std::stof(Widget("Screen").GetText("Scale"));
}

// Each passage also has its own sound: the wind and the thunder of the caves, or the silence of the room of the slots.
TEST(Passage, OnlyAnExitThatSaysSoZoomsTowardItselfWhileTheScreenFades)
{
    struct Case {
        GameState from;
        const char* exit;
        GameState to;
        bool zooms;
        bool windy;
    };
    const Case cases[] = {
        {Screen_4_12, "target4_13", Screen_4_13, true, true},
        {Screen_4_12, "target_back", Screen_4_10, false, true},
        {Screen_4_13, "target_4_13_g1", Screen_4_13G1, false, true},
        {Screen_4_14, "target_screen4_14h1", Screen_4_14H1, false, true},
        {Screen_4_8, "target_4_9", Screen_4_9, true, true},
        {Screen_4_8, "target_back", Screen_4_7, false, true},
        {Screen_4_7, "target_4_8", Screen_4_8, false, true},
        {Screen_4_7, "target_4_10", Screen_4_10, false, true},
        {Screen_4_3, "target_ho", Screen_4_3H1, false, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(c.from);
        EXPECT_EQ(player.Hears(Sound::Wind), c.windy) << c.exit;
        player.Click(c.exit);
        player.Wait(300);
        EXPECT_EQ(ScreenScale() > 1.1f, c.zooms) << c.exit;
        player.WaitFor(c.to);
    }
}

} // namespace
} // namespace Testing
