/*
 * Runs the shared checks for word-list searches on Screen_3_2H1, with its own list and a starting
 * situation in which chapter 2 has begun. One more test shows that the scene has no work before
 * that point. The last object is left here by the bar panel and not by the back target.
 */
#include "tests/scenes/chapters2_3/WordListSearch.h"

namespace Testing {
namespace {

// The reward is named "Smoker", but the window's caption says "Smoke". The two texts are kept
// apart on purpose of the check.
const WordList kList{.scene = Screen_3_2H1,
                     .parent = Screen_1_5,
                     .back = "Target_Back",
                     .objects = {"i_bone", "i_butterfly", "i_coins", "i_dark_chalk", "i_dice", "i_diskette", "i_doll",
                                 "i_grasshopper", "i_key", "i_snail", "i_whistle", "i_smoke"},
                     .reward = "inventory_smoke2_01",
                     .rewardName = "Smoker",
                     .caption = "Smoke"};

const Situation kInChapter2{.fields = {kChapter2Begun}, .without = {Screen_1_5}};

TEST(Screen_3_2H1, TheWholeListYieldsTheSmokerOnlyThroughTheWindowThatCallsItSmoke)
{
    ScenePlayer player(Screen_3_2H1, kInChapter2);
    PlayThrough(player, kList);
}

TEST(Screen_3_2H1, LeavingEarlyKeepsWhatWasFound)
{
    ScenePlayer player(Screen_3_2H1, kInChapter2);
    LeaveEarlyBothWays(player, kList);
}

TEST(Screen_3_2H1, ASmokerAlreadyCarriedIsNotGivenTwice)
{
    // A copy, because the shared situation is constant and the other tests rely on its having no
    // items.
    Situation situation = kInChapter2;
    situation.items = {"inventory_smoke2_01"};
    ScenePlayer player(Screen_3_2H1, situation);
    RewardCarriedAlready(player, kList);
}

// Before the cut-scene of the hall the search is there, but nothing calls the player to it.
TEST(Screen_3_2H1, HasNoWorkBeforeChapter2HasBegun)
{
    // Does not start from kInChapter2, which would set the very condition under test.
    ScenePlayer player(Screen_3_2H1, {.without = {Screen_1_5}});
    EXPECT_FALSE(player.HasWork(Screen_3_2H1));
    // The progress of Screen_2_1 is raised while the player stands in the search. Its work must
    // appear at once, without a new visit, and end when the objects are found.
    SetProgressOf(Screen_2_1, 1);
    EXPECT_TRUE(player.HasWork(Screen_3_2H1));
    player.FindHiddenObjects();
    EXPECT_FALSE(player.HasWork(Screen_3_2H1));
}

TEST(Screen_3_2H1, LightningFlashesTenToThirtySecondsApartWithoutThunder)
{
    ScenePlayer player(Screen_3_2H1, kInChapter2);
    FlashesTenToThirtySecondsApartWithoutThunder(player);
}

TEST(Screen_3_2H1, LeavingAsTheLastObjectLandsGivesTheRewardOnceByTheBar)
{
    ScenePlayer player(Screen_3_2H1, kInChapter2);
    LeaveAsTheLastObjectLands(player, kList, WayOut::BarPanel);
}

} // namespace
} // namespace Testing
