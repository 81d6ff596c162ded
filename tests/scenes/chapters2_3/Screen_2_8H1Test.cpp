/*
 * Plays the hidden-object scene Screen_2_8H1 through a ScenePlayer, from the first click to the
 * reward and the way back. The box is watched from three sides: the marked items in the object
 * list, the objects that can be clicked, and the animation frame written to the saved state.
 * Restarts are set between the steps so that the same facts are checked again after loading.
 * ProgressOf tells whether the search counts as finished, and two tests read it around the moment
 * of leaving.
 */
#include "game/GameApp.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

#include <tinyxml.h>

namespace Testing {
namespace {

constexpr const char* kPipe = "inventory_pipe2_08";

// Those that are still to be found.
long CountMarkedObjects()
{
    // With the box shut at the start this gives 2. It drops to 0 while the box is open, and comes
    // to 1 when the box shuts again with the train already found.
    return std::ranges::count_if(GetHiddenObjectsList().GetItems(), [](const THiddenObjectsList::Item& item) {
        return item.hasDependency && item.foundCount < item.count;
    });
}

long CountPipes(const ScenePlayer& player)
{
    // Counting, where Has would give a plain yes, lets a test tell one pipe from two.
    return std::ranges::count(player.Items(), kPipe);
}

TEST(Screen_2_8H1, TheBoxOpensAndShutsUntilAllTwelveAreFoundAndThePipeLeadsBack)
{
    ScenePlayer player(Screen_2_8H1, {.without = {Screen_2_8}});
    EXPECT_EQ(player.SavedNames(), "m_bBoxOpened m_bBloodTaken jashik_open");
    EXPECT_EQ(CountMarkedObjects(), 2);
    // The box is still shut here, so the two objects in it stay unfound and the hint has to lead
    // to the box.
    player.FindHiddenObjects();
    EXPECT_FALSE(player.CanClick("i_train"));
    EXPECT_TRUE(player.Hints("Target_click_jashik", kSpent));

    player.Do("Target_click_jashik");
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.Restart();
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.Do("i_train");
    player.Do("Target_click_jashik");
    // The train stays found; the blood is out of reach again.
    EXPECT_EQ(CountMarkedObjects(), 1);
    EXPECT_FALSE(player.CanClick("i_blood"));
    EXPECT_TRUE(player.Hints("Target_click_jashik", kSpent));
    EXPECT_TRUE(player.HasWork(Screen_2_8H1));

    player.Do({"Target_click_jashik", "i_blood"});
    player.TakeReward();
    EXPECT_TRUE(Has(kPipe));
    player.WaitFor(Screen_2_8);
    EXPECT_FALSE(player.HasWork(Screen_2_8H1));

    ScenePlayer::JumpTo(Screen_2_8H1);
    player.Settle();
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    // In a finished search the box target is gone from the scene altogether, not merely out of
    // reach.
    EXPECT_FALSE(FindScene(Screen_2_8H1)->HasTargetObject("Target_click_jashik"));
    // Long enough for a return that starts by itself to show. A visit to the finished search must
    // not end without the player.
    player.Wait(3000);
    EXPECT_EQ(GetCurrentState(), Screen_2_8H1);
}

TEST(Screen_2_8H1, TheHardestDifficultyListsTheBoxedObjectsLikeAnyOther)
{
    ScenePlayer player(Screen_2_8H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
    // The first click opens the box and the second shuts it, which is why the train is out of
    // reach again at the end.
    player.Do({"Target_click_jashik", "Target_click_jashik"});
    EXPECT_EQ(CountMarkedObjects(), 0);
    EXPECT_FALSE(player.CanClick("i_train"));
}

TEST(Screen_2_8H1, LeavingWhileTheLastObjectFliesStillGivesThePipeOnceBeforeTheSave)
{
    ScenePlayer player(Screen_2_8H1, {.without = {Screen_2_8}});
    player.Do("Target_click_jashik");
    for (const char* object : {"i_heart", "i_eye", "i_glass", "i_key", "i_octopus", "i_ash-tray", "i_cap", "i_hammer",
                               "i_knife", "i_pipe", "i_train"})
        player.Click(object);
    player.Settle();
    player.Click("i_blood");
    player.Wait(300);
    // The test has a point only if the scene is left before the search is finished, so the
    // progress must still be 0 at this moment.
    ASSERT_EQ(ProgressOf(Screen_2_8H1), 0);
    player.Click("Target_Back");
    player.WaitFor(Screen_2_8);
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_EQ(CountPipes(player), 1);
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_2_8);
    EXPECT_EQ(CountPipes(player), 1);
    EXPECT_EQ(ProgressOf(Screen_2_8H1), 1);
}

int SavedBoxFrame()
{
    // The frame is read from the saved state, so the scene must write it first. Otherwise the
    // element would hold the frame of an earlier save.
    FindScene(Screen_2_8H1)->SaveState();
    const TiXmlElement* outer = GetApp().GetStateElement()->FirstChildElement("Screen_2_8H1State");
    // The scene's element holds another one of the same name, and the animation is stored in the
    // inner one.
    const TiXmlElement* box = outer->FirstChildElement("Screen_2_8H1State")->FirstChildElement("jashik_open");
    int frame = 0;
    // TinyXML leaves the variable untouched if the attribute is absent or no integer, and the
    // result is then 0.
    box->QueryIntAttribute("currentFrame", &frame);
    return frame;
}

// The animation manager keeps what it has played, so a new game must not inherit an open box.
TEST(Screen_2_8H1, ANewGameFindsTheBoxShutWhereTheLastGameLeftItOpen)
{
    ScenePlayer player(Screen_2_8H1);
    const int shut = SavedBoxFrame();
    player.Do("Target_click_jashik");
    // If opening the box did not change the saved frame, the comparison at the end would prove
    // nothing.
    ASSERT_NE(SavedBoxFrame(), shut);

    player.BeginAnotherPlayersGame("Bo");
    ScenePlayer::JumpTo(Screen_2_8H1);
    player.Settle();
    EXPECT_FALSE(FlagOf(Screen_2_8H1, "m_bBoxOpened"));
    EXPECT_FALSE(player.CanClick("i_train"));
    EXPECT_EQ(SavedBoxFrame(), shut);
}

} // namespace
} // namespace Testing
