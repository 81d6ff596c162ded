/*
 * Plays five stops in route order from one prepared situation and reduces the outcome to a list of
 * strings: the sorted items, then the progress of four scenes. Three ways of playing must give the
 * same list, so neither skips, difficulty nor restarts may change what is left behind. The three
 * items given at the start are absent from the expected list, so the steps must use them up.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

#include <algorithm>

namespace Testing {
namespace {

// The route reaches the hall and the garden only once the scenes before them exist, so their stops are played here
// from a prepared situation, in their order on the route, each way the walkthrough goes.
struct HallStop {
    GameState scene;
    std::string_view step;
};

constexpr HallStop kStops[] = {
    {Screen_2_3, "SearchBarrelAndSkeleton"}, {Screen_2_3H1, "WinStep"}, {Screen_2_2, "SetClockAndTakeKey"},
    {Screen_2_2G1, "OpenBasRelief"},         {Screen_2_3, "TakeLeaf"},
};

std::vector<std::string> PlayStops(Way way)
{
    Walker player(
        way, Screen_2_3,
        {.items = {"inventory_hammer1_09z1", "inventory_clocks1_13z2", "inventory_eye_l"},
         .fields = {{Screen_2_7G2, "m_iCurState"}, {Screen_2_1G1, "m_iCurState", 2}, {Screen_2_8, "m_bBeltUsed"}},
         .without = {Screen_2_1, Screen_2_1G1, Screen_2_8}});
    for (const HallStop& stop : kStops) {
        SCOPED_TRACE(stop.step);
        // A jump is made only on a change of scene; the first stop already stands in Screen_2_3.
        if (GetCurrentState() != stop.scene) {
            player.JumpTo(stop.scene);
            player.WaitFor(stop.scene);
        }
        GetSteps().at(stop.step)(player);
        player.Settle();
        if (way.restartsAfterEachStep)
            player.Restart();
    }
    std::vector<std::string> items = player.Items();
    // Sorting makes the result independent of the order in which items were picked up; the
    // progress lines are added afterwards and keep their own order.
    std::ranges::sort(items);
    for (const GameState scene : {Screen_2_2, Screen_2_2G1, Screen_2_3, Screen_2_3H1})
        items.push_back(GetStateName(scene) + " at " + std::to_string(ProgressOf(scene)));
    return items;
}

TEST(Walkthrough, PlaysTheHallAndTheGardenAlikeEveryWay)
{
    const std::vector<std::string> expected{
        "inventory_key2_02_z1",  "inventory_leaf4",         "inventory_skull2_03_z2", "inventory_step_2_03h1",
        "STATE_SCREEN_2_2 at 0", "STATE_SCREEN_2_2G1 at 2", "STATE_SCREEN_2_3 at 0",  "STATE_SCREEN_2_3H1 at 1"};
    EXPECT_EQ(PlayStops({.difficulty = Difficulty::Casual, .skips = true}), expected);
    EXPECT_EQ(PlayStops({.difficulty = Difficulty::Professional}), expected);
    EXPECT_EQ(PlayStops({.difficulty = Difficulty::Advanced, .restartsAfterEachStep = true}), expected);
}

} // namespace
} // namespace Testing
