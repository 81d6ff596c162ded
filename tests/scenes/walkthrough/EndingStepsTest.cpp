// The steps of the broken steps, the table room and the great hall, from a situation that the route does not reach
// yet: each ends at rest and leaves what the route needs further on, and the last one at the main menu.
#include "tests/scenes/walkthrough/Walkthrough.h"

#include <filesystem>

namespace Testing {
namespace {

TEST(EndingSteps, OpenTheDoorTieTheRopeTakeTheKnifeAndEndTheGame)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_5_4,
                      {.items = {"inventory_rope5_4h1"}, .without = {Screen_5_1}, .withWorkIn = {Screen_5_4H1}});
        PlaySteps(player, {"OpenDoorByBrokenSteps"});
        player.Restart();
        player.Go("target_ho", Screen_5_4H1);
        ScenePlayer::JumpTo(Screen_5_4); // the search stands in, and its rope was given beforehand
        player.Settle();
        PlaySteps(player, {"TieRopeToSteps"});
        player.Restart();
        player.Go("target_Screen5_5", Screen_5_5);
        PlaySteps(player, {"TakeKnifeFromTable"});
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_knife5_5"}));
        player.Restart();
        player.Go("target5_6", Screen_5_6);
        PlaySteps(player, {"BringChandelierDown"});
        player.Restart();
        PlaySteps(player, {"TakeVergeFromKane"});
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_verge"}));
        player.Restart();
        PlaySteps(player, {"ClosePortalAndSeeTheEnd"});
        EXPECT_EQ(GetCurrentState(), MainMenu);
        EXPECT_EQ(std::filesystem::file_size(player.ProfilePath("Ann.xml")), 0u);
    }
}

} // namespace
} // namespace Testing
