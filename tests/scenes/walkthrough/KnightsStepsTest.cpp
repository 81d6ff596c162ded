// The steps of the room below the stairs and its board of knights and dragons, from a situation that the route does
// not reach yet: each ends at rest, with what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(KnightsSteps, TakeTheKeyWinTheSignAndLaterCutThePlugFree)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_4_2, {.items = {"inventory_knife"}, .without = {Screen_4_6}});
        PlaySteps(player, {"PullPlugOut"});
        player.Restart();
        PlaySteps(player, {"TakePaintingKey"});
        player.Restart();
        player.Go("Target_Puzzle", Screen_4_2G1);
        PlaySteps(player, {"SwapKnightsAndDragons"});
        player.Restart();
        PlaySteps(player, {"TakeSacittariusSign"});
        EXPECT_FALSE(player.CanClick("Target_Puzzle"));
        player.Restart();
        PlaySteps(player, {"CutPlugFree"});
        EXPECT_FALSE(player.HasWork(Screen_4_2));
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_4_2);
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_key_1", "inventory_z_sacittarius", "inventory_plug"}));
        player.Go("Target_Back", Screen_4_6);
    }
}

} // namespace
} // namespace Testing
