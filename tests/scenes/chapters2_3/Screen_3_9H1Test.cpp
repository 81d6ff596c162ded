/*
 * Puts one search scene through the shared word-list checks: a full play with its reward, leaving
 * early, a reward already carried, and leaving while the last object lands. The tests only choose
 * the starting inventory and the way out, and the helpers do the clicking and checking from kList.
 */
#include "tests/scenes/chapters2_3/WordListSearch.h"

namespace Testing {
namespace {

// The helpers click the objects by index, from 0 up to 11, so the list needs twelve clickable
// names.
const WordList kList{.scene = Screen_3_9H1,
                     .parent = Screen_3_9,
                     .back = "target_back",
                     .objects = {"smile", "airplane", "clip", "cogwheel", "lighter", "hare", "match", "heart",
                                 "medallion", "moon", "scissors", "key"},
                     .reward = "inventory_lighter",
                     .rewardName = "Lighter",
                     .caption = "Lighter"};

TEST(Screen_3_9H1, TheWholeListYieldsTheLighterOnlyThroughTheWindow)
{
    ScenePlayer player(Screen_3_9H1, {.without = {Screen_3_9}});
    PlayThrough(player, kList);
}

TEST(Screen_3_9H1, LeavingEarlyKeepsWhatWasFound)
{
    ScenePlayer player(Screen_3_9H1, {.without = {Screen_3_9}});
    LeaveEarlyBothWays(player, kList);
}

TEST(Screen_3_9H1, ALighterAlreadyCarriedIsNotGivenTwice)
{
    // The helper asserts a count of exactly one before it searches, so the lighter must be there
    // from the start.
    ScenePlayer player(Screen_3_9H1, {.items = {"inventory_lighter"}, .without = {Screen_3_9}});
    RewardCarriedAlready(player, kList);
}

TEST(Screen_3_9H1, LeavingAsTheLastObjectLandsGivesTheRewardOnceToTheMainMenu)
{
    ScenePlayer player(Screen_3_9H1, {.without = {Screen_3_9}});
    LeaveAsTheLastObjectLands(player, kList, WayOut::MainMenu);
}

} // namespace
} // namespace Testing
