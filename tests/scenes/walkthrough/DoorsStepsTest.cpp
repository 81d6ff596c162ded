// The steps of the fireplace room, its search, the library and its skull shafts, from a situation that the route does
// not reach yet: each ends at rest, also across a restart, and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

void Step(Walker& player, std::string_view step)
{
    GetSteps().at(step)(player);
    player.Restart();
}

TEST(DoorsSteps, OpenBothDoorsWinTheFragmentAndEmptyTheLibrary)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_2_4, {.items = {"inventory_key2_02_z1"}, .without = {Screen_2_1}});
        Step(player, "TakePipeAndOpenLeftDoor");
        player.Go("target_204H1", Screen_2_4H1);
        Step(player, "WinFireplaceFragment");
        EXPECT_EQ(GetCurrentState(), Screen_2_4);
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_pipe2_04", "inventory_puzzle2_04_h1"}));

        player.Go("target_207", Screen_2_7);
        Step(player, "TakeZodiacBelt");
        player.Go("target_screen2_07G2", Screen_2_7G2);
        Step(player, "MoveSkullsAcross");
        EXPECT_EQ(GetCurrentState(), Screen_2_7);
        Step(player, "OpenLibraryBox");
        for (const char* item : {"inventory_belt2_07z3", "inventory_leaf1", "inventory_rag1_2_01z1", "inventory_leaf2"})
            EXPECT_TRUE(Has(item)) << item;
        EXPECT_FALSE(Has("inventory_key2_07g2"));

        GiveItem("inventory_leaf3", "inventory_leaf3");
        GiveItem("inventory_leaf4", "inventory_leaf4");
        Step(player, "OpenLeafDoor");
        EXPECT_TRUE(player.CanClick("target_screen2_09"));
        EXPECT_FALSE(Has("inventory_leaf1"));

        player.Go("target_back", Screen_2_4);
        GiveItem("inventory_key2_10g2", "inventory_key2_10g2");
        Step(player, "OpenRightDoor");
        EXPECT_TRUE(player.CanClick("target_214"));
        EXPECT_FALSE(Has("inventory_key2_10g2"));
    }
}

} // namespace
} // namespace Testing
