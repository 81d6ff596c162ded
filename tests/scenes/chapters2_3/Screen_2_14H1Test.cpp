/*
 * Puts Screen_2_14H1 through the word list checks shared in WordListSearch.h: kList describes the
 * search, and each test starts a player in the scene and hands both to a helper.
 */
#include "tests/scenes/chapters2_3/WordListSearch.h"

namespace Testing {
namespace {

// The names are keys for the shared helpers, so odd spellings such as horce must stay as they are.
const WordList kList{.scene = Screen_2_14H1,
                     .parent = Screen_2_14,
                     .back = "Target_Back",
                     .objects = {"candle", "eye", "w", "origami", "shell", "horce", "strawberry", "button", "star",
                                 "nail", "dice", "puzzle"},
                     .reward = "inventory_puzzle2_14_h1",
                     .rewardName = "Puzzle Fragment",
                     .caption = "Puzzle Fragment"};

TEST(Screen_2_14H1, TwelveThingsYieldTheFragmentOnlyThroughTheWindow)
{
    ScenePlayer player(Screen_2_14H1, {.without = {Screen_2_14}});
    PlayThrough(player, kList);
    EXPECT_FALSE(player.HasWork(Screen_2_14H1));
}

TEST(Screen_2_14H1, LeavingEarlyKeepsWhatWasFound)
{
    ScenePlayer player(Screen_2_14H1, {.without = {Screen_2_14}});
    LeaveEarlyBothWays(player, kList);
}

TEST(Screen_2_14H1, LeavingAsTheLastObjectLandsGivesTheFragmentOnceBeforeTheSave)
{
    for (const WayOut way : {WayOut::Back, WayOut::MainMenu}) {
        // Each way out gets its own player, since a finished search could not give the fragment a
        // second time.
        ScenePlayer player(Screen_2_14H1, {.without = {Screen_2_14}});
        LeaveAsTheLastObjectLands(player, kList, way);
    }
}

} // namespace
} // namespace Testing
