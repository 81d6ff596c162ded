// The steps of the scales, the picture board and the workshop, from situations that the route does not reach yet: each
// ends at rest, with what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

constexpr Way kWays[] = {{Difficulty::Casual, true}, {Difficulty::Professional}};

TEST(WorkshopSteps, BalanceTheScalesFillThePictureBoardAndTakeTheStool)
{
    for (const Way& way : kWays) {
        Walker player(way, Screen_4_13G1, {.without = {Screen_4_13}});
        GetSteps().at("BalanceScales")(player);
        player.Restart();
        GetSteps().at("TakeCancerSign")(player);
        EXPECT_TRUE(Has("inventory_z_cancer"));
        EXPECT_FALSE(player.HasWork(Screen_4_13G1));

        ScenePlayer::JumpTo(Screen_4_14);
        player.Settle();
        player.Go("target_screen4_14h1", Screen_4_14H1);
        GetSteps().at("FillPictureBoard")(player);
        player.Restart();
        GetSteps().at("TakeGlue")(player);
        EXPECT_TRUE(Has("inventory_glue"));
        EXPECT_FALSE(player.CanClick("target_screen4_14h1"));

        ScenePlayer::JumpTo(Screen_4_15);
        player.Settle();
        GetSteps().at("TakeStool")(player);
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_4_15);
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_z_cancer", "inventory_glue", "inventory_stool"}));
    }
}

} // namespace
} // namespace Testing
