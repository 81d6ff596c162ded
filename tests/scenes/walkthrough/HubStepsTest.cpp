// The puzzle room's steps, from a situation that the route does not reach yet: each ends at rest, and leaves what the
// route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

constexpr Way kWays[] = {{Difficulty::Casual, true}, {Difficulty::Professional}};

TEST(HubSteps, WinTheFragmentAndTheCoinAndMendThePicture)
{
    for (const Way& way : kWays) {
        Walker player(way, Screen_2_14,
                      {.items = {"inventory_puzzle2_04_h1", "inventory_puzzle2_02", "inventory_puzzle2_02_girl"}});
        player.Go("target_ho", Screen_2_14H1);
        GetSteps().at("WinShelvesFragment")(player);
        player.Go("target_game1", Screen_2_14G1);
        GetSteps().at("AimLaserRays")(player);
        GetSteps().at("TakeLaserWolfCoin")(player);
        player.Go("target_game2", Screen_2_14G2);
        GetSteps().at("SetPictureFragments")(player);
        GetSteps().at("MendPicture")(player);
        player.Settle();

        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_2_14);
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_wolf1_2_14_g1"}));
        EXPECT_TRUE(player.CanClick("target_Screen3_9"));
        EXPECT_FALSE(player.CanClick("target_ho") || player.CanClick("target_game1")
                     || player.CanClick("target_game2"));
        for (const GameState done : {Screen_2_14H1, Screen_2_14G1, Screen_2_14G2})
            EXPECT_FALSE(player.HasWork(done));
        // What is left lies beyond the new door.
        EXPECT_TRUE(player.Hints("target_Screen3_9", kFree));
    }
}

} // namespace
} // namespace Testing
