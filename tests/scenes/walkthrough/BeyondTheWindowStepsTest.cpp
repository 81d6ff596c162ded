// The steps of the room beyond the window, its two puzzles, and the door and mirror room below the well, from
// situations that the route does not reach yet: each ends at rest and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(BeyondTheWindowSteps, TakeTheRopeAndArrangeTheCards)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_2_10, {.without = {Screen_1_9}});
        PlaySteps(player, {"TakeRope"});
        player.Go("target_minigame_1", Screen_2_10G1);
        PlaySteps(player, {"ArrangeTarotCards"});
        player.Restart();
        PlaySteps(player, {"TakeTarotFragment"});
        EXPECT_EQ(GetCurrentState(), Screen_2_10);
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_rope_2_10", "inventory_puzzle2_02"}));
        EXPECT_FALSE(player.CanClick("target_minigame_1"));
    }
}

TEST(BeyondTheWindowSteps, FindTheBookKeyBelowTheWellAndOpenTheBook)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_2_12, {.without = {Screen_1_10}});
        PlaySteps(player, {"OpenDoorBelowWell"});
        player.Go("target_screen2_13", Screen_2_13);
        PlaySteps(player, {"TakeKeyByMirrorTrap"});
        EXPECT_TRUE(Has("inventory_key_2_10g2"));

        ScenePlayer::JumpTo(Screen_2_10G2);
        player.Settle();
        PlaySteps(player, {"SlideBookTiles"});
        player.Restart();
        PlaySteps(player, {"OpenBook", "TakeBookKey"});
        EXPECT_EQ(GetCurrentState(), Screen_2_10);
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_key2_10g2"}));
        EXPECT_FALSE(player.CanClick("target_minigame_2"));
        EXPECT_TRUE(Widget("book").IsShown());
    }
}

} // namespace
} // namespace Testing
