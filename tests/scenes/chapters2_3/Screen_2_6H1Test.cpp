/*
 * Plays the hidden object search in Screen_2_6H1 up to its reward, the pruner, and the return to
 * Screen_2_6. Two of the listed objects, the mirror and the mousetrap, cannot be found until the
 * player has set two splinters and the cheese; the list marks them as dependent until then. When
 * the last object is found the progress becomes 1 and a window offers the pruner. The later tests
 * break this path off at awkward moments, by a restart, the main menu or the way back, and check
 * that nothing is lost or given twice.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Play.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPruner = "inventory_sekator2_06_h1";
constexpr TAnimationRef kMouse{"screen\\Screen2_06_H1\\mouse.xml"};

// Counts the list entries that still wait for another step: 2 at the start, 1 once the mirror is
// mended, 0 once the mouse is in the trap.
auto CountMarkedObjects()
{
    return std::ranges::count(GetHiddenObjectsList().GetItems(), true, &THiddenObjectsList::Item::hasDependency);
}

// A splinter must be followed by its own gap, since the other gap takes no click while it is in
// hand. Which splinter goes first does not matter: the first test sets them the other way round.
void MendMirrorAndSetTrap(ScenePlayer& player)
{
    player.Do({"fragment2-2", "target_mirror2", "fragment1-1", "target_mirror1", "cheese1572", "target_mishelovka"});
}

TEST(Screen_2_6H1, TheSplintersAndTheMouseMakeTheLastTwoObjectsFindableAndThePrunerLeadsBack)
{
    ScenePlayer player(Screen_2_6H1, {.without = {Screen_2_6}});
    EXPECT_EQ(CountMarkedObjects(), 2);
    EXPECT_EQ(player.SavedNames(), "m_bFragment1Set m_bFragment2Set m_bCheeseUsed mouse");
    player.Do({"target_mirror2", "target_mishelovka"});
    EXPECT_TRUE(player.Says("A mousetrap!"));
    // Two objects are still marked, so the search cannot be finished yet and the window stays
    // away.
    player.FindHiddenObjects();
    EXPECT_FALSE(GetFoundWindow().IsShown());

    // Only the gap for the splinter in hand.
    player.Do("fragment1-1");
    EXPECT_TRUE(player.CanClick("target_mirror1"));
    EXPECT_FALSE(player.CanClick("target_mirror2"));
    player.Do("target_mirror1");
    EXPECT_TRUE(Widget("fragment1").IsShown());
    EXPECT_FALSE(player.CanClick("mirror1"));
    player.Do("fragment2-2");
    EXPECT_FALSE(player.CanClick("target_mirror1"));
    player.Do("target_mirror2");
    // The second splinter completes the mirror: both pieces and the broken mirror disappear
    // together, and one mark goes from the list.
    EXPECT_FALSE(Widget("fragment1").IsShown() || Widget("fragment2").IsShown() || Widget("mirror").IsShown());
    EXPECT_EQ(CountMarkedObjects(), 1);

    // The trap opens to the search when the mouse is in, not when the cheese is.
    player.Do("cheese1572");
    // Click leaves the mouse running, so the trap can be checked before the animation ends. Settle
    // then lets it finish.
    player.Click("target_mishelovka");
    EXPECT_FALSE(player.CanClick("mishelovka2"));
    player.Settle();
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.FindHiddenObjects();

    // The search counts as finished before the reward is taken; the pruner comes with TakeReward.
    EXPECT_EQ(ProgressOf(Screen_2_6H1), 1);
    EXPECT_FALSE(Has(kPruner));
    player.TakeReward();
    EXPECT_TRUE(Has(kPruner));
    EXPECT_EQ(GetCurrentState(), Screen_2_6H1);
    // The scene does not change at once after the reward: it is still here 1500 later and then
    // leaves by itself.
    player.Wait(1500);
    EXPECT_EQ(GetCurrentState(), Screen_2_6H1);
    player.WaitFor(Screen_2_6);
    EXPECT_FALSE(player.HasWork(Screen_2_6H1));
}

TEST(Screen_2_6H1, TheHardestDifficultyListsTheMirrorAndTheTrapLikeTheOthers)
{
    ScenePlayer player(Screen_2_6H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
    // The twelve are the same number as the objects clicked in the last test: ten plain ones,
    // mirror1 and mishelovka2.
    EXPECT_EQ(GetHiddenObjectsList().GetItems().size(), 12U);
}

TEST(Screen_2_6H1, WhatWasFoundAndSetStaysAndAMouseCutShortEndsAfterARestart)
{
    ScenePlayer player(Screen_2_6H1, {.without = {Screen_2_6}});
    player.Do({"pruner", "fragment2-2", "target_mirror2", "cheese1572"});
    player.Click("target_mishelovka");
    // The cheese is used but the trap is not ready yet. The restart has to come in this gap for
    // the test to mean anything.
    ASSERT_TRUE(kMouse.IsPlaying());
    player.Restart();
    player.Settle();
    EXPECT_TRUE(FlagOf(Screen_2_6H1, "m_bFragment2Set"));
    EXPECT_TRUE(FlagOf(Screen_2_6H1, "m_bCheeseUsed"));
    EXPECT_TRUE(player.CanClick("mishelovka2"));
    // One splinter of two is set, so it shows in the frame and the mirror is not findable yet.
    EXPECT_TRUE(Widget("fragment2").IsShown());
    EXPECT_FALSE(player.CanClick("mirror1"));
    EXPECT_TRUE(FindScene(Screen_2_6H1)->IsHiddenObjectTaken("pruner"));

    // The mended mirror stays findable.
    player.Do({"fragment1-1", "target_mirror1"});
    player.Restart();
    EXPECT_TRUE(player.CanClick("mirror1"));
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.GoBack(Screen_2_6);
}

// The last object lands while the screen fades: the window closes at the end of the fade, with its reward.
TEST(Screen_2_6H1, EveryWayOutWithTheLastObjectInFlightGivesThePrunerOnce)
{
    for (const bool toMenu : {false, true}) {
        ScenePlayer player(Screen_2_6H1, {.without = {Screen_2_6}});
        MendMirrorAndSetTrap(player);
        player.Do({"pruner", "plummet", "doll", "police", "carrot", "pencel", "lock", "bolt", "chain", "nail-drawer",
                   "mirror1"});
        player.Click("mishelovka2");
        // Half-way to the list, so that it lands while the screen darkens.
        player.Wait(300);
        // Makes sure that the last object is still on its way. Had it landed already, the ways out
        // below would not be tested.
        ASSERT_EQ(ProgressOf(Screen_2_6H1), 0);
        if (toMenu) {
            player.ExitToMainMenu();
            // The reward must be there as soon as the menu is reached. Counting instead of asking
            // Has also catches a second pruner, here and again after the game is loaded.
            EXPECT_EQ(std::ranges::count(player.Items(), kPruner), 1);
            player.StartSavedGame();
        } else {
            player.Go("Target_Back", Screen_2_6);
            EXPECT_FALSE(GetFoundWindow().IsShown());
            player.Restart();
        }
        EXPECT_EQ(std::ranges::count(player.Items(), kPruner), 1) << toMenu;
        EXPECT_EQ(ProgressOf(Screen_2_6H1), 1);
    }
}

} // namespace
} // namespace Testing
