// The steps of the hall, the fountain and the cellar, from situations that the route does not reach yet: each ends at
// rest, and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

const std::vector<std::string> kRitualItems = {
    "inventory_rag1_2_01z1", "inventory_skull2_06", "inventory_skull2_03_z2", "inventory_skull2_09",
    "inventory_skull1_03z",  "inventory_skull3_4",  "inventory_candles",      "inventory_lighter"};

TEST(MansionSteps, TakeTheEyeTheSkullAndThePrunerAndMendTheFountain)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_2_1, {.items = {"inventory_pipe2_04", "inventory_pipe2_08"}});
        GetSteps().at("TakeLeftEye")(player);
        player.Go("target_minigame", Screen_2_1G1);
        GetSteps().at("SetPipes")(player);
        GetSteps().at("SolveFountain")(player);
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_2_1);
        EXPECT_EQ(ProgressOf(Screen_2_1G1), 2);
        EXPECT_EQ(player.Items(), std::vector<std::string>{"inventory_eye_l"});
        EXPECT_FALSE(player.CanClick("target_minigame"));

        ScenePlayer::JumpTo(Screen_2_6);
        player.Settle();
        GetSteps().at("TakeCellarSkull")(player);
        player.Go("target_ho", Screen_2_6H1);
        GetSteps().at("MendMirrorAndSetTrap")(player);
        GetSteps().at("WinPruner")(player);
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_2_6);
        EXPECT_TRUE(Has("inventory_skull2_06") && Has("inventory_sekator2_06_h1"));
        EXPECT_FALSE(player.HasWork(Screen_2_6H1));
    }
}

TEST(MansionSteps, CleanTheMirrorAndLightTheRitualFireIntoTheMirrorWorld)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_2_1, {.items = kRitualItems, .fields = {kChapter2Begun}});
        // Left open by the first visit.
        player.Do("target_zoom_2");
        GetSteps().at("CleanMirror")(player);
        player.Restart();
        GetSteps().at("LightRitualFire")(player);
        EXPECT_EQ(GetCurrentState(), Screen_4_1);
        EXPECT_TRUE(player.Items().empty());
    }
}

} // namespace
} // namespace Testing
