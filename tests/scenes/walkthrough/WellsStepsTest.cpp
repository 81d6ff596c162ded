// The steps of the crossing and the burning well, from a situation that the route does not reach yet: each ends at
// rest and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(WellsSteps, TakeTheSymbolPutTheFireOutAndOpenTheWell)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_4_10,
                      {.items = {"inventory_hose", "inventory_valve"}, .without = {Screen_4_7, Screen_4_16}});
        PlaySteps(player, {"TakeAmuletSymbol"});
        player.Restart();
        player.Go("target4_11", Screen_4_11);
        PlaySteps(player, {"PutOutWellFire"});
        player.Restart();
        PlaySteps(player, {"OpenWellDoor"});
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_amulet4"}));
        player.Restart();
        player.Go("target_4_11g1", Screen_4_16);
    }
}

} // namespace
} // namespace Testing
