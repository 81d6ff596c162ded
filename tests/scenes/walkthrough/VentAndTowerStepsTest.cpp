// The steps of the skull tower and the basement's vent, from a situation that the route does not reach yet: each ends
// at rest, and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(VentAndTowerSteps, BuildTheSkullTowerAndMakeTheKnifeBehindTheVent)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_4_4G1, {});
        PlaySteps(player, {"BuildSkullTower"});
        player.Restart();
        PlaySteps(player, {"TakeScrewdriverAndScorpio"});
        EXPECT_EQ(GetCurrentState(), Screen_4_4);
        EXPECT_FALSE(player.CanClick("Target_404G1"));
        player.Restart();

        GiveItem("inventory_tape", "inventory_tape");
        PlaySteps(player, {"OpenVentAndMakeKnife"});
        player.Restart();
        PlaySteps(player, {"TakeKnife"});
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_4_4);
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_z_scorpio", "inventory_tape", "inventory_knife"}));
        EXPECT_NE(player.CursorOver("Target_Zoom1"), CursorKind::Zoom);
        player.Go("Target_Back", Screen_4_5);
    }
}

} // namespace
} // namespace Testing
