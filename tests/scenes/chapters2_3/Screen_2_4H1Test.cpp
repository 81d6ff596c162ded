/*
 * Plays the hidden object search of Screen_2_4H1, where the photo foto must be put in the frame
 * ramka before the framed one, foto_i, can be found. The tests check the list's mark for it, the
 * reward window and the fragment given at the end. The later ones leave at awkward moments,
 * through a restart, a jump or the main menu, and count the fragment to see that it comes exactly
 * once.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kFragment = "inventory_puzzle2_04_h1";

auto CountMarkedObjects()
{
    // Counts the list items whose hasDependency is true. Only the photo is marked here, so the
    // count goes from 1 to 0 once it is framed.
    return std::ranges::count(GetHiddenObjectsList().GetItems(), true, &THiddenObjectsList::Item::hasDependency);
}

TEST(Screen_2_4H1, ThePhotoMustBeFramedBeforeItCanBeFound)
{
    ScenePlayer player(Screen_2_4H1, {.without = {Screen_2_4}});
    EXPECT_EQ(GetHiddenObjectsList().GetItems().size(), 12U);
    EXPECT_EQ(CountMarkedObjects(), 1);
    player.FindHiddenObjects();
    // Finding everything within reach does not end the search, because the unframed photo is still
    // missing.
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_TRUE(player.HasWork(Screen_2_4H1));
    EXPECT_TRUE(player.Hints("foto", kSpent));

    player.Do("ramka");
    EXPECT_TRUE(player.Says("It's useless without photograph."));
    player.Do("foto");
    // Dropping the photo anywhere but on the frame brings only a remark, and it has to be picked
    // up again.
    player.ClickAt({512, 40});
    EXPECT_TRUE(player.Says("It will look better framed."));
    player.Do({"foto", "ramka"});
    EXPECT_TRUE(player.Says(""));
    // The mark goes as soon as the frame is used, before the animation has settled.
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.Settle();
    EXPECT_FALSE(Widget("foto").IsShown());
    EXPECT_TRUE(player.Hints("foto_i", kSpent));

    player.Do("foto_i");
    player.TakeReward();
    EXPECT_EQ(GetCurrentState(), Screen_2_4);
    // Counting this one item ignores whatever else is in the bag, but still fails on a second
    // fragment.
    EXPECT_EQ(std::ranges::count(player.Items(), kFragment), 1);
    EXPECT_FALSE(player.HasWork(Screen_2_4H1));
}

// The framing is not saved; the scene shows it again from the photo that was used.
TEST(Screen_2_4H1, AFramedPhotoStaysFramedAfterARestart)
{
    ScenePlayer player(Screen_2_4H1, {.without = {Screen_2_4}});
    player.Do({"foto", "ramka", "poker"});
    player.Go("Target_Back", Screen_2_4);
    player.Restart();
    player.JumpTo(Screen_2_4H1);
    player.WaitFor(Screen_2_4H1);
    EXPECT_FALSE(Widget("foto").IsShown());
    EXPECT_TRUE(player.CanClick("foto_i"));
    EXPECT_EQ(CountMarkedObjects(), 0);
    // The poker was found before the restart and must not come back.
    EXPECT_FALSE(player.CanClick("poker"));
    player.FindHiddenObjects();
    // The same call left the window closed in the first test. Here the photo is already framed, so
    // it completes the search.
    EXPECT_TRUE(GetFoundWindow().IsShown());
}

TEST(Screen_2_4H1, TheHardestDifficultyMarksNoObject)
{
    ScenePlayer player(Screen_2_4H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
}

// A fade-out that ends with the reward on show, as when the last object is found while leaving, still gives it, once.
TEST(Screen_2_4H1, TheFragmentIsGivenOnceHoweverTheSceneIsLeft)
{
    ScenePlayer player(Screen_2_4H1, {.without = {Screen_2_4}});
    player.Do({"foto", "ramka"});
    player.FindHiddenObjects();
    // The reward must be on show and not yet taken when the scene is left, or the jump would not
    // test this case.
    ASSERT_TRUE(GetFoundWindow().IsShown());
    player.JumpTo(Screen_2_4);
    player.Settle();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_2_4);
    EXPECT_EQ(std::ranges::count(player.Items(), kFragment), 1);
    EXPECT_FALSE(player.HasWork(Screen_2_4H1));
}

// The photo takes longer to fly to the list than the screen takes to fade, so it lands during the fade to the main
// menu.
TEST(Screen_2_4H1, TheLastObjectLandingAsThePlayerLeavesForTheMainMenuGivesTheFragmentOnce)
{
    ScenePlayer player(Screen_2_4H1, {.without = {Screen_2_4}});
    player.FindHiddenObjects();
    // The framing comes after all the other finds, so that foto_i is the only object left and its
    // click below is the last one.
    player.Do({"foto", "ramka"});
    player.Settle();
    player.Click("foto_i");
    player.Wait(250);
    // After 250 milliseconds the photo must still be flying. If the window were open already, this
    // would repeat the test above.
    ASSERT_FALSE(GetFoundWindow().IsShown());
    player.ExitToMainMenu();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    // The fragment is in the bag while still in the main menu, and continuing the saved game must
    // not add another.
    EXPECT_EQ(std::ranges::count(player.Items(), kFragment), 1);

    player.StartSavedGame();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_EQ(std::ranges::count(player.Items(), kFragment), 1);
    EXPECT_FALSE(player.HasWork(Screen_2_4H1));
    player.Go("Target_Back", Screen_2_4);
}

} // namespace
} // namespace Testing
