// The steps of the zodiac lock and the mirror table, from a situation that the route does not reach yet: each ends at
// rest and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(TableSteps, OpenTheZodiacLockAndEmptyTheMirrorTable)
{
    for (const Way& way : kStepWays) {
        Walker player(
            way, Screen_4_4G2,
            {.items = {"inventory_z_sacittarius", "inventory_z_cemini", "inventory_z_cancer", "inventory_z_scorpio"},
             .without = {Screen_4_4}});
        PlaySteps(player, {"SetZodiacPieces"});
        player.Restart();
        PlaySteps(player, {"TakeZodiacKey"});
        EXPECT_EQ(ProgressOf(Screen_4_4G2), 3);
        EXPECT_TRUE(HasTask("task_loc4_basement_p2"));

        ScenePlayer::JumpTo(Screen_4_4H1);
        player.Settle();
        PlaySteps(player, {"SetMirrorTable"});
        player.Restart();
        PlaySteps(player, {"TakeTopAndValve"});
        EXPECT_EQ(ProgressOf(Screen_4_4H1), 1);
        EXPECT_FALSE(player.HasWork(Screen_4_4H1));
        EXPECT_TRUE(HasTask("task_loc4_table"));
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_4_4);
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_key_2", "inventory_volchok_cnt1", "inventory_valve"}));
    }
}

} // namespace
} // namespace Testing
