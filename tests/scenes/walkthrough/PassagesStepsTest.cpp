// The steps of the board of slots, the photograph album and the lathe, from situations that the route does not reach
// yet: each ends at rest and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(PassagesSteps, FillTheBoardAndTheAlbumAndTurnTheTops)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_4_3, {.items = {"inventory_plug", "inventory_tape", "inventory_glue"}});
        player.Go("target_ho", Screen_4_3H1);
        PlaySteps(player, {"FillSlotBoard"});
        player.Restart();
        PlaySteps(player, {"TakeHose"});
        EXPECT_FALSE(player.CanClick("target_ho"));

        ScenePlayer::JumpTo(Screen_4_9);
        player.Settle();
        player.Go("target_409H1", Screen_4_9H1);
        PlaySteps(player, {"FillPhotoAlbum"});
        player.Restart();
        PlaySteps(player, {"TakeCeminiSign"});
        EXPECT_FALSE(player.CanClick("target_409H1"));

        ScenePlayer::JumpTo(Screen_4_15G1);
        player.Settle();
        PlaySteps(player, {"PowerLathe"});
        player.Restart();
        PlaySteps(player, {"TurnThreeTops"});
        EXPECT_EQ(GetCurrentState(), Screen_4_15);
        EXPECT_FALSE(player.CanClick("Target_Scr415G1"));
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_hose", "inventory_z_cemini", "inventory_volchok_cnt2",
                                            "inventory_volchok_cnt3", "inventory_volchok_cnt4"}));
    }
}

} // namespace
} // namespace Testing
