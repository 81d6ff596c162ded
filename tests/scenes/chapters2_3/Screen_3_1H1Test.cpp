/*
 * Runs the shared checks for word-list searches on Screen_3_1H1. The list below describes the
 * scene, and each test starts a new player in it and hands both to a check from WordListSearch.h,
 * except that the lightning check needs no list.
 */
#include "tests/scenes/chapters2_3/WordListSearch.h"

namespace Testing {
namespace {

// The cheese is both the last of the twelve objects and the reward, under two names: "cheese" in
// the scene and the longer one in the inventory.
const WordList kList{.scene = Screen_3_1H1,
                     .parent = Screen_1_11,
                     .back = "Target_Back",
                     .objects = {"amerika", "bat", "card", "cross", "hanger", "horse", "note", "star", "strawberry",
                                 "oiler", "matches", "cheese"},
                     .reward = "inventory_cheese3_1h1",
                     .rewardName = "Cheese",
                     .caption = "Cheese"};

TEST(Screen_3_1H1, TheWholeListYieldsTheCheeseOnlyThroughTheWindow)
{
    ScenePlayer player(Screen_3_1H1, {.without = {Screen_1_11}});
    PlayThrough(player, kList);
}

TEST(Screen_3_1H1, LeavingEarlyKeepsWhatWasFound)
{
    ScenePlayer player(Screen_3_1H1, {.without = {Screen_1_11}});
    LeaveEarlyBothWays(player, kList);
}

TEST(Screen_3_1H1, ACheeseAlreadyCarriedIsNotGivenTwice)
{
    // The reward is in the inventory from the start, so finishing the list must not add a second
    // one.
    ScenePlayer player(Screen_3_1H1, {.items = {"inventory_cheese3_1h1"}, .without = {Screen_1_11}});
    RewardCarriedAlready(player, kList);
}

TEST(Screen_3_1H1, LightningFlashesTenToThirtySecondsApartWithoutThunder)
{
    ScenePlayer player(Screen_3_1H1, {.without = {Screen_1_11}});
    FlashesTenToThirtySecondsApartWithoutThunder(player);
}

TEST(Screen_3_1H1, LeavingAsTheLastObjectLandsGivesTheRewardOnceByTheWayBack)
{
    ScenePlayer player(Screen_3_1H1, {.without = {Screen_1_11}});
    LeaveAsTheLastObjectLands(player, kList, WayOut::Back);
}

} // namespace
} // namespace Testing
