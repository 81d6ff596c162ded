/*
 * Plays the scene of the wounded guard in both chapters. In the first the player opens a box,
 * wakes the guard with vinegar, bandages him and receives a skull; in the second he is dead, and
 * the way leads through the clock to the cellar hatch. Progress goes from 0 to 1 when he wakes and
 * to 2 when he is bandaged. Trailers are skipped, left and restarted on the way, as items and
 * reward must survive that.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kBandage = "inventory_bandage1_05_z3";
constexpr const char* kBoxKey = "inventory_key1_10_h1";
constexpr const char* kClockKey = "inventory_key_1_13";
constexpr const char* kCultivator = "inventory_kultivator1_13";
constexpr const char* kSkull = "inventory_skull2_1_13";
constexpr const char* kVinegar = "inventory_bottle_1_05";

// This is the state after the vinegar, where the progress reads 1, so a test can begin with the
// bandage.
const FieldValue kGuardRevived{Screen_1_13, "m_iCurState", 1};

TEST(Screen_1_13, TheHintsLeadThroughTheBoxToTheRevivedAndBandagedGuard)
{
    ScenePlayer player(Screen_1_13, {.items = {kBandage, kVinegar, kBoxKey}, .without = {Screen_1_10}});
    EXPECT_TRUE(player.Hints("kultivator", kSpent));
    player.Do("kultivator");
    EXPECT_TRUE(Has(kCultivator));
    // The sparkle marks the box while it is locked and goes out once the key has been used.
    EXPECT_TRUE(Widget("Particle_zoom_1").IsShown());
    player.Do("guard");
    EXPECT_TRUE(player.Says("He is unconscious"));
    player.Apply(kBandage, "guard");
    EXPECT_TRUE(player.Says("I need to wake him up first"));
    // Offered before the guard is awake, the bandage is refused and must not be used up.
    EXPECT_TRUE(Has(kBandage));

    player.Do("Target_Zoom1");
    EXPECT_TRUE(player.Hints("zoom_target_lock", kSpent, "I could use key to open box"));
    player.Do("zoom_target_lock");
    EXPECT_TRUE(player.Says("The box is locked"));
    player.Apply(kBoxKey, "zoom_target_lock");
    EXPECT_FALSE(Has(kBoxKey));
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    player.Do("zoom_tape1");
    // The bandage still lies in the box, so taking the tape does not close the close-up.
    EXPECT_TRUE(player.IsCloseUpOpen());

    // The open close-up and the bandage still in the box outlast a restart.
    player.Restart();
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("bandage").IsShown());
    EXPECT_TRUE(player.Hints("zoom_bandage", kSpent));
    player.Do("zoom_bandage");
    // The box is empty now. The close-up closes by itself, and its target stops offering the zoom
    // cursor.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("bandage").IsShown());
    EXPECT_NE(player.CursorOver("Target_Zoom1"), CursorKind::Zoom);

    EXPECT_TRUE(player.Hints("guard", kSpent));
    player.Use(kVinegar, "guard");
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    // The vinegar is given up only when its trailer ends, so it is still owned while the guard is
    // being woken.
    EXPECT_TRUE(Has(kVinegar));
    EXPECT_TRUE(Widget("raneny2_293").IsShown());
    player.SkipTrailer();
    EXPECT_FALSE(Has(kVinegar));
    EXPECT_TRUE(HasTask("task_loc1_guard_p1"));
    EXPECT_EQ(ProgressOf(Screen_1_13), 1);
    player.Do("guard");
    EXPECT_TRUE(player.Says("I need to help him to bandage the wound"));

    EXPECT_TRUE(player.Hints("guard", kSpent));
    player.Apply(kBandage, "guard");
    // The bandage is already gone while its trailer still runs, unlike the vinegar before.
    EXPECT_FALSE(Has(kBandage));
    EXPECT_TRUE(Widget("raneny4_373").IsShown());
    player.SkipTrailer();
    player.TakeReward();
    EXPECT_TRUE(Has(kSkull));
    EXPECT_TRUE(HasTask("task_loc1_guard_p2"));
    EXPECT_FALSE(Widget("guard").IsShown());
    // The bandaged guard is a widget of his own, which takes over the clicks when the other one is
    // hidden.
    player.Do("guard_bandage");
    EXPECT_TRUE(player.Says("I am afraid not"));
    EXPECT_FALSE(player.HasWork(Screen_1_13));
    EXPECT_TRUE(player.HintsNothingToDo());
    // The names are compared as one string in their order, so any change to the set of saved names
    // shows up here.
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bZoom3 m_bBoxOpened m_bGuardBandaged m_bClockKeyUsed "
                                   "m_bBandageTaken m_bTapeTaken m_bScr206Opened m_bKeyClockTaken "
                                   "m_bClockArrowsTaken m_bHeIsDeadMsgShown m_iCurBody "
                                   "door problem raneny_idle key open podval");
}

TEST(Screen_1_13, ABandageTrailerThatIsLeftBeginsAgainAndTheSkullIsGivenHoweverThePlayerLeaves)
{
    ScenePlayer player(Screen_1_13, {.items = {kBandage}, .fields = {kGuardRevived}, .without = {Screen_1_10}});
    player.Use(kBandage, "guard");
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    player.JumpTo(Screen_1_10);
    player.Settle();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    // The bandage has been used up, but the progress still stands at 1 because the trailer was not
    // finished.
    EXPECT_FALSE(Has(kBandage));
    EXPECT_EQ(ProgressOf(Screen_1_13), 1);

    player.Restart();
    player.JumpTo(Screen_1_13);
    // Nothing is applied after the return: the trailer starts by itself. It has to, as the player
    // no longer owns a bandage to begin it with.
    player.SkipTrailer();
    EXPECT_EQ(ProgressOf(Screen_1_13), 2);
    // The next step leaves while the reward is still in its window, so the window must really be
    // open.
    ASSERT_TRUE(GetFoundWindow().IsShown());
    player.JumpTo(Screen_1_10);
    player.Settle();
    player.Restart();
    EXPECT_TRUE(Has(kSkull));

    // Once is enough. The search for work passes over the cultivator, which only the hint remembers.
    player.JumpTo(Screen_1_13);
    player.Settle();
    // A panel that is visible after settling shows that the trailer was not played a third time.
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_FALSE(player.HasWork(Screen_1_13));
    EXPECT_TRUE(player.Hints("kultivator", kSpent));
}

TEST(Screen_1_13, TheDeadGuardLeavesTheClockKeyAndTheHatchToTheCellar)
{
    ScenePlayer player(Screen_1_13, {.difficulty = Difficulty::Professional,
                                     .items = {kCultivator},
                                     .fields = {kChapter2Begun},
                                     .without = {Screen_1_10},
                                     .withWorkIn = {Screen_2_6}});
    EXPECT_TRUE(player.Says("He is shot!"));
    // The second chapter swaps the pictures: the body is shown, and the wounded guard and the
    // carpet are gone.
    EXPECT_TRUE(Widget("leiche").IsShown());
    EXPECT_FALSE(Widget("raneny1_86").IsShown());
    EXPECT_FALSE(Widget("carpet").IsShown());
    // These two sparkle on every difficulty.
    EXPECT_TRUE(Widget("Particle_zoom_clock").IsShown());
    EXPECT_TRUE(Widget("Particle_podval").IsShown());
    // This sparkle is shown in the first test before the box is opened, but not in this one.
    EXPECT_FALSE(Widget("Particle_zoom_1").IsShown());
    player.Do("leiche");
    EXPECT_TRUE(player.Says("Poor man"));
    // While the cultivator lies in the scene the hints point to it, so it is taken before the
    // hints for the clock are checked.
    player.Do("kultivator");

    EXPECT_TRUE(player.Hints("Target_zoom_hand", kFree));
    player.Do("Target_zoom_hand");
    EXPECT_TRUE(HasTask("task_loc2_5_p2"));
    EXPECT_TRUE(player.Hints("zoom3_key_clock", kSpent));
    player.Do("zoom3_key_clock");
    // The key was all that this close-up had to give, so it closes once the key is taken.
    EXPECT_FALSE(player.IsCloseUpOpen());

    EXPECT_TRUE(player.Hints("Target_zoom_2", kFree));
    player.Do({"Target_zoom_2", "zoom2_target_key"});
    EXPECT_TRUE(player.Says("It is locked"));
    EXPECT_TRUE(player.Hints("zoom2_target_key", kSpent, "I could use key to open door"));
    player.Apply(kClockKey, "zoom2_target_key");
    EXPECT_TRUE(HasTask("task_loc2_6_p1"));
    EXPECT_TRUE(player.Says("It's so strange"));
    EXPECT_TRUE(player.Hints("zoom2_hands", kSpent));
    player.Do("zoom2_hands");
    EXPECT_TRUE(Has("inventory_clocks1_13z2"));
    EXPECT_FALSE(player.IsCloseUpOpen());

    EXPECT_TRUE(player.Hints("target_screen2_06", kSpent));
    // The first click opens the hatch without leaving the scene; from then on the target is the
    // way to Screen_2_6.
    player.Do("target_screen2_06");
    EXPECT_EQ(player.CursorOver("target_screen2_06"), CursorKind::GoBack);

    // The remark is made once, and the dead man stays a target.
    player.Restart();
    // The remark is tied to a saved flag, so entering the scene again after the restart does not
    // repeat it.
    EXPECT_FALSE(player.Says("He is shot!"));
    player.Do("Target_dead_man");
    EXPECT_TRUE(player.Says("He is hard wounded"));
    EXPECT_EQ(player.CursorOver("target_screen2_06"), CursorKind::GoBack);
    // The open hatch keeps its hint, as Screen_2_6 was set up with work to do.
    EXPECT_TRUE(player.Hints("target_screen2_06", kSpent));
    player.Go("target_screen2_06", Screen_2_6);
}

} // namespace
} // namespace Testing
