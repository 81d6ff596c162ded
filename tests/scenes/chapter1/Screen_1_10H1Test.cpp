/*
 * Plays the hidden-object scene Screen_1_10H1 and checks its three chains: the rag wipes off the
 * blood for the wing, the key opens the handcuffs for handcuffs1, and the shoe set in its place
 * gives the trace. ScenePlayer clicks and waits, and the tests then look at the list, the widgets
 * and the hints. Objects still waiting for their action are marked in the list, except on the
 * hardest difficulty.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kKey = "inventory_key1_10_h1";
const FieldValue kGuardRevived{Screen_1_13, "m_iCurState", 1};

auto CountMarkedObjects()
{
    return std::ranges::count(GetHiddenObjectsList().GetItems(), true, &THiddenObjectsList::Item::hasDependency);
}

bool IsFound(std::string_view widget)
{
    return FindScene(Screen_1_10H1)->IsHiddenObjectFound(widget);
}

TEST(Screen_1_10H1, TheHintsLeadThroughTheThreeChainsToTheKey)
{
    ScenePlayer player(Screen_1_10H1, {.fields = {kGuardRevived}});
    EXPECT_EQ(CountMarkedObjects(), 3);
    EXPECT_TRUE(player.Hints("ball", kSpent));
    // Takes what can be found without a chain, so that the hints move on to the rag.
    player.FindHiddenObjects();
    EXPECT_TRUE(player.Hints("rag", kSpent));
    player.Do({"rag", "blood"});
    EXPECT_EQ(CountMarkedObjects(), 2);
    EXPECT_TRUE(player.Hints("wing", kSpent));
    player.Do("wing");
    EXPECT_TRUE(player.Hints("key", kSpent));
    player.Do({"key", "target_handcuffs"});
    EXPECT_TRUE(player.Hints("handcuffs1", kSpent));
    player.Do("handcuffs1");
    EXPECT_TRUE(player.Hints("shoe", kSpent));
    player.Do({"shoe", "Target_Shoe"});
    EXPECT_EQ(CountMarkedObjects(), 0);
    EXPECT_TRUE(player.Hints("trace", kSpent));
    EXPECT_TRUE(player.HasWork(Screen_1_10H1));
    EXPECT_TRUE(GetInventory().CanGoBackNow());

    player.Do("trace");
    // With the last object found there is no way back until the reward is taken, so the player
    // cannot leave without the key.
    EXPECT_FALSE(GetInventory().CanGoBackNow());
    player.TakeReward();
    player.WaitFor(Screen_1_10);
    // Counted rather than looked up, so that a key given twice would show.
    EXPECT_EQ(std::ranges::count(player.Items(), kKey), 1);
    EXPECT_FALSE(player.HasWork(Screen_1_10H1));
    EXPECT_FALSE(player.CanClick("Target_Screen_1_10H1"));
}

TEST(Screen_1_10H1, EachDependentObjectWaitsForItsAction)
{
    ScenePlayer player(Screen_1_10H1);
    player.Do("wing");
    EXPECT_FALSE(IsFound("wing"));
    EXPECT_FALSE(player.CanClick("trace"));
    EXPECT_FALSE(player.CanClick("handcuffs1"));
    player.Do("target_handcuffs");
    EXPECT_TRUE(player.Says("It's locked..."));
    player.Do("Target_Shoe");
    EXPECT_TRUE(player.Says("There's something could be used here..."));

    // A tool on the wrong place goes back, and the object stays out of reach.
    player.Do({"rag", "Target_Shoe"});
    // Gives the rag time to go back before the hand is checked.
    player.Wait(500);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_FALSE(player.CanClick("trace"));

    player.Do({"key", "target_handcuffs"});
    EXPECT_TRUE(IsEmptyHanded());
    for (const char* gone : {"key", "handcuffs", "target_handcuffs"})
        EXPECT_FALSE(Widget(gone).IsShown()) << gone;
    player.Do("handcuffs1");
    EXPECT_TRUE(IsFound("handcuffs1"));

    player.Do({"shoe", "Target_Shoe"});
    EXPECT_FALSE(player.CanClick("shoe"));
    EXPECT_FALSE(Widget("Target_Shoe").IsShown());
    player.Do("trace");
    EXPECT_TRUE(IsFound("trace"));
}

TEST(Screen_1_10H1, LeavingAndRestartingKeepWhatWasDone)
{
    ScenePlayer player(Screen_1_10H1, {.fields = {kGuardRevived}});
    player.Do({"ball", "gun", "key", "target_handcuffs", "rag"});
    // A bare click with the rag in hand, and the restart follows at once: the cleaning has to
    // count from the click on, not from its end.
    player.Click("blood");
    player.Restart();
    EXPECT_EQ(player.SavedNames(), "m_bHandcuffsOpened m_bShoeSet blood trace");
    player.Settle();
    EXPECT_TRUE(IsFound("ball") && IsFound("gun"));
    EXPECT_FALSE(player.CanClick("blood"));
    EXPECT_FALSE(player.CanClick("rag"));
    EXPECT_FALSE(Widget("handcuffs").IsShown());
    // Only the trace still waits; the blood and the handcuffs are done.
    EXPECT_EQ(CountMarkedObjects(), 1);
    player.Do("wing");
    EXPECT_TRUE(IsFound("wing"));

    player.GoBack(Screen_1_10);
    player.Go("Target_Screen_1_10H1", Screen_1_10H1);
    player.Do({"shoe", "Target_Shoe"});
    player.Go("Target_Back", Screen_1_10);
    // This time the game restarts from the neighbouring scene, so the shoe's state has to be kept
    // while its own scene is not the current one.
    player.Restart();
    player.Go("Target_Screen_1_10H1", Screen_1_10H1);
    EXPECT_FALSE(player.CanClick("shoe"));
    EXPECT_FALSE(Widget("Target_Shoe").IsShown());
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.Do("trace");
    EXPECT_TRUE(IsFound("trace"));
}

TEST(Screen_1_10H1, TheHardestDifficultyMarksNothingAndShowsTheHandcuffsAtOnce)
{
    ScenePlayer player(Screen_1_10H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
    EXPECT_TRUE(Widget("handcuffs").IsShown());
    // Here handcuffs1 needs no key, and finding it leaves the handcuffs in place, while the trace
    // still waits for the shoe.
    player.Do("handcuffs1");
    EXPECT_TRUE(IsFound("handcuffs1"));
    EXPECT_TRUE(Widget("handcuffs").IsShown());
    EXPECT_FALSE(player.CanClick("trace"));
}

} // namespace
} // namespace Testing
