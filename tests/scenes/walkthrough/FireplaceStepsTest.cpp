// The steps of the painting on the bas-relief door and of the fireplace hall, from situations that the route does not
// reach yet: each ends at rest, with what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(FireplaceSteps, SetTheEyesAndTheNumberAndTheBasReliefDoorOpens)
{
    for (const Way& way : kStepWays) {
        Walker player(
            way, Screen_4_6,
            {.items = {"inventory_eye_l", "inventory_eye_r"}, .without = {Screen_4_1, Screen_4_2, Screen_4_3}});
        player.Go("target_screen4_6g1", Screen_4_6G1);
        PlaySteps(player, {"OpenPaintingWithEyes"});
        player.Restart();
        PlaySteps(player, {"EnterPaintingCode"});
        EXPECT_EQ(GetCurrentState(), Screen_4_6);
        EXPECT_TRUE(FlagOf(Screen_4_6, "m_bDoorOpened"));
        EXPECT_TRUE(player.Items().empty());
        player.Restart();
        EXPECT_FALSE(player.CanClick("target_screen4_6g1"));
        player.Go("target_screen4_2", Screen_4_2);
    }
}

TEST(FireplaceSteps, OpenTheLeftDoorTakeTheTapeAndOpenTheRightDoor)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_4_5,
                      {.items = {"inventory_key_1", "inventory_stool", "inventory_key_2"},
                       .without = {Screen_4_1, Screen_4_4, Screen_4_14}});
        PlaySteps(player, {"OpenLeftHallDoor"});
        player.Restart();
        PlaySteps(player, {"SetStoolAndTakeTape"});
        player.Restart();
        PlaySteps(player, {"OpenRightHallDoor"});
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_tape"}));
        player.Restart();
        player.Go("Target_Scr404", Screen_4_4);
        ScenePlayer::JumpTo(Screen_4_5);
        player.Settle();
        player.Go("Target_Scr414", Screen_4_14);
    }
}

} // namespace
} // namespace Testing
