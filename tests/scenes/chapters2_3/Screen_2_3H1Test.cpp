/*
 * Plays the hidden object search of Screen_2_3H1, whose reward is the step. Some objects need
 * another one first: fork1 used on the fork yields the note, and the secateurs cut the rose. The
 * tests follow the count of marked objects in the list as these are freed, and check that
 * restarts, a busy hand or leaving at the last moment neither lose nor double the reward.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Play.h"
#include "game/stage/Stage.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kStep = "inventory_step_2_03h1";

auto CountMarkedObjects()
{
    // Counts the list items whose hasDependency is true. The count starts at 3, falls as the
    // objects are freed, and is 0 from the start on the Professional difficulty.
    return std::ranges::count(GetHiddenObjectsList().GetItems(), true, &THiddenObjectsList::Item::hasDependency);
}

TEST(Screen_2_3H1, TheStepComesFirstAndTheToolsFreeTheNoteAndTheRose)
{
    ScenePlayer player(Screen_2_3H1, {.without = {Screen_2_3}});
    EXPECT_EQ(CountMarkedObjects(), 3);
    EXPECT_TRUE(player.Hints("step1", kSpent));
    player.Do("step1");
    EXPECT_TRUE(FindScene(Screen_2_3H1)->IsHiddenObjectTaken("step"));
    player.Do({"hat", "Target_Rose"});
    EXPECT_TRUE(player.Says("Oh, it pricks!"));
    player.Do("fork");
    EXPECT_TRUE(player.Says("This tuning fork can bend something thin."));

    player.Do({"fork1", "Target_Rose"});
    EXPECT_TRUE(player.Says("I can’t bent from it a note"));
    player.Do({"fork1", "fork"});
    EXPECT_TRUE(player.Says("Music instruments can make music"));
    player.Do("secateurs2");
    // A click on an empty spot with the secateurs in hand brings a remark and puts them back, so
    // they are picked up again for the rose.
    player.ClickAt({512, 100});
    EXPECT_TRUE(player.Says("No, I want beautiful red flower."));
    player.Do("secateurs2");
    player.Click("Target_Rose");
    EXPECT_TRUE(player.Says("Mmm, what a smell!"));
    EXPECT_EQ(CountMarkedObjects(), 1);

    // The rose was still being cut.
    player.Restart();
    // The cut counts as done although the restart interrupted it: the rose is no longer marked,
    // and roze is among the saved names.
    EXPECT_EQ(CountMarkedObjects(), 0);
    EXPECT_EQ(player.SavedNames(), "step hat note roze");
    player.FindHiddenObjects();
    player.TakeReward();
    EXPECT_TRUE(Has(kStep));
    // The step is in the bag before the screen changes, so there is a moment when the search is
    // over but still on show.
    EXPECT_EQ(GetCurrentState(), Screen_2_3H1);
    // Its objects are cleared away, the step too, so nothing is left to point at.
    EXPECT_TRUE(player.Hints("", kFree));
    player.WaitFor(Screen_2_3);
    EXPECT_FALSE(player.HasWork(Screen_2_3H1));
}

TEST(Screen_2_3H1, ABoardLiftedWithABusyHandLeavesTheStepToBeFound)
{
    ScenePlayer player(Screen_2_3H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
    // The hand holds fork1, so this click lifts the board but does not take the step, as it does
    // with an empty hand in the test above. The step then lies open and the hint names it instead
    // of step1.
    player.Do({"fork1", "step1"});
    player.WaitUntil("the fork back in its place", [] { return IsEmptyHanded(); });
    EXPECT_FALSE(FindScene(Screen_2_3H1)->IsHiddenObjectTaken("step"));
    EXPECT_TRUE(player.Hints("step", kSpent));
    player.Do("step");
    EXPECT_TRUE(FindScene(Screen_2_3H1)->IsHiddenObjectTaken("step"));
}

// Whether the last find lands during the fade, or resumes when the player comes back, the step comes once.
TEST(Screen_2_3H1, LeavingAsTheLastObjectFliesLosesNeitherTheStepNorTheSearch)
{
    struct Case {
        uint32_t delay;
        bool toMenu;
    };
    for (const Case c : {Case{0, false}, Case{500, false}, Case{0, true}}) {
        SCOPED_TRACE(std::to_string(c.delay) + (c.toMenu ? " to the menu" : " back to the garden"));
        ScenePlayer player(Screen_2_3H1, {.without = {Screen_2_3}});
        player.Do({"step1", "hat", "fork1", "fork"});
        player.FindHiddenObjects();
        player.Do({"secateurs2", "Target_Rose"});
        // Everything else has been found, so this click starts the last find. The delay then
        // decides how far it has got when the player leaves.
        player.Click("roze");
        player.Wait(c.delay);
        if (c.toMenu) {
            player.ExitToMainMenu();
            player.StartSavedGame();
        } else {
            player.Go("Target_Back", Screen_2_3);
            player.Restart();
        }
        // If the step was not given on the way out, the search must still be able to give it after
        // a return.
        if (!Has(kStep)) {
            if (GetCurrentState() != Screen_2_3H1)
                player.JumpTo(Screen_2_3H1);
            player.TakeReward();
        }
        // Comparing the whole bag catches both a missing step and a second one.
        EXPECT_EQ(player.Items(), std::vector<std::string>{kStep});
        EXPECT_EQ(ProgressOf(Screen_2_3H1), 1);
    }
}

} // namespace
} // namespace Testing
