// The steps of the room beyond the window, its two puzzles, and the door and mirror room below the well, from
// situations that the route does not reach yet: each ends at rest and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

constexpr Way kWays[] = {{Difficulty::Casual, true}, {Difficulty::Professional}};

void Play(Walker& player, std::initializer_list<std::string_view> steps)
{
    for (const std::string_view step : steps) {
        GetSteps().at(step)(player);
        player.Settle();
    }
}

TEST(BeyondTheWindowSteps, TakeTheRopeAndArrangeTheCards)
{
    for (const Way& way : kWays) {
        Walker player(way, Screen_2_10, {.without = {Screen_1_9}});
        Play(player, {"TakeRope"});
        player.Go("target_minigame_1", Screen_2_10G1);
        Play(player, {"ArrangeTarotCards"});
        player.Restart();
        Play(player, {"TakeTarotFragment"});
        EXPECT_EQ(GetCurrentState(), Screen_2_10);
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_rope_2_10", "inventory_puzzle2_02"}));
        EXPECT_FALSE(player.CanClick("target_minigame_1"));
    }
}

TEST(BeyondTheWindowSteps, FindTheBookKeyBelowTheWellAndOpenTheBook)
{
    for (const Way& way : kWays) {
        Walker player(way, Screen_2_12, {.without = {Screen_1_10}});
        Play(player, {"OpenDoorBelowWell"});
        player.Go("target_screen2_13", Screen_2_13);
        Play(player, {"TakeKeyByMirrorTrap"});
        EXPECT_TRUE(Has("inventory_key_2_10g2"));

        ScenePlayer::JumpTo(Screen_2_10G2);
        player.Settle();
        Play(player, {"SlideBookTiles"});
        player.Restart();
        Play(player, {"OpenBook", "TakeBookKey"});
        EXPECT_EQ(GetCurrentState(), Screen_2_10);
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_key2_10g2"}));
        EXPECT_FALSE(player.CanClick("target_minigame_2"));
        EXPECT_TRUE(Widget("book").IsShown());
    }
}

} // namespace
} // namespace Testing
