/*
 * Plays the scene with the lamp, the sack, the lock and the man, and checks what hints, remarks,
 * items and saved flags follow from each step. Most steps are tried first without the right item,
 * for the remark, and then with it. Other tests leave or restart while an item is at work or a
 * trailer runs, because the scene must then neither lose the item nor stay stuck. Two more follow
 * the search that the second chapter opens here.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kArrow = "inventory_arrow1_05";
constexpr const char* kBag = "inventory_bag1_06";
constexpr const char* kPatternedKey = "inventory_simbol_key_1_05_z3";
constexpr const char* kShard = "inventory_mirror_1_01";
constexpr const char* kSkull = "inventory_skull_g1_11";
constexpr const char* kTorch = "inventory_torch1_05_z1";
// A hint that points here asks the player to click outside the close-up.
constexpr TPoint kBesideCloseUp{112, 273};

// This flag belongs to the puzzle scene, so the tests here can start with the fire available and
// without playing the puzzle.
const FieldValue kLampRepaired{Screen_1_11G1, "m_bDone", 1};
// Starts after the first talk, so that the hints do not lead to the man before the step under
// test.
const FieldValue kManHasTalked{Screen_1_11, "m_bTrailerAPlayed", 1};

TEST(Screen_1_11, TheHintsLeadFromTheLampThroughTheSackToTheMan)
{
    ScenePlayer player(Screen_1_11, {.items = {kTorch, kShard, kArrow},
                                     .fields = {kLampRepaired},
                                     .without = {Screen_1_3, Screen_1_11G1, Screen_1_12},
                                     .withWorkIn = {Screen_3_1H1}});
    EXPECT_TRUE(player.Says("Wonderful, now I have access to the fire"));
    EXPECT_TRUE(player.Hears(Sound::FireLoop));
    EXPECT_EQ(player.CursorOver("Target_Lamp"), CursorKind::Action);
    // The search of the next chapter waits for it, however much work it has.
    EXPECT_FALSE(Widget("Target_301H1").IsShown());

    EXPECT_TRUE(player.Hints("Target_Lamp", kSpent, "I need to fire the torch"));
    player.Do("Target_Lamp");
    EXPECT_TRUE(player.Says("It seems I can use open fire somehow"));
    player.Apply(kTorch, "Target_Lamp");
    EXPECT_TRUE(Has("inventory_torch_fire1_11"));
    EXPECT_TRUE(player.Says("I have got fired torch now"));
    EXPECT_EQ(ProgressOf(Screen_1_11), 2);

    EXPECT_TRUE(player.Hints("Target_Zoom1", kFree));
    player.Do("Target_Zoom1");
    EXPECT_TRUE(HasTask("task_loc1_crossbow_p1"));
    EXPECT_TRUE(player.Hints("zoom1_target_sack", kSpent, "I can cut threads using mirror fragment"));
    player.Do("zoom1_target_sack");
    EXPECT_TRUE(player.Says("I should cut threads"));
    // The same target serves two steps in a fixed order: first the threads, then the bolt. Offered
    // too early, the arrow is refused and stays in the inventory.
    player.Apply(kArrow, "zoom1_target_sack");
    EXPECT_TRUE(Has(kArrow));

    player.Apply(kShard, "zoom1_target_sack");
    EXPECT_TRUE(FlagOf(Screen_1_11, "m_bSackCut"));
    // The other two spots are m_bMirrorUsed in Screen_1_2 and m_bRopeCut in Screen_1_5, and
    // neither is set in this test.
    EXPECT_TRUE(player.CanClick(kShard)); // two more spots want it
    EXPECT_TRUE(player.Hints("zoom1_target_sack", kSpent, "I can set arrow into cross-bow"));
    player.Do("zoom1_target_sack");
    EXPECT_TRUE(player.Says("The cross-bow is missing the bolt"));
    player.Apply(kArrow, "zoom1_target_sack");
    // With the threads cut, the target now accepts the arrow that it refused before, and uses it
    // up.
    EXPECT_FALSE(Has(kArrow));
    EXPECT_TRUE(player.Hints("zoom1_crossbow2", kSpent));
    player.Do("zoom1_crossbow2");
    EXPECT_TRUE(Has("inventory_crossbow_1_11z1"));
    EXPECT_TRUE(HasTask("task_loc1_crossbow_p2"));
    // Taking the cross-bow finishes this close-up, which closes by itself and leaves the opened
    // bag in the scene.
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(Widget("bag_open").IsShown());
    EXPECT_FALSE(Widget("kulisa1").IsShown());

    EXPECT_TRUE(player.Hints("mag_man", kSpent));
    player.Click("mag_man");
    player.SkipTrailer();
    EXPECT_TRUE(HasTask("task_loc1_cain_p1"));
    // The trailer hides the inventory panel, and skipping it has to bring the panel back.
    EXPECT_FALSE(GetInventory().IsHudHidden());
    player.Do("mag_man");
    EXPECT_TRUE(player.Says("Have you already found my sack?"));
    EXPECT_TRUE(player.Hears(Sound::VoiceNotFound));
    // The lock is still shut and the man still waits for his sack, but without the patterned key
    // or the bag in the inventory the scene offers neither a hint nor work.
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_1_11));
    // The whole list is compared as one string, so a saved name that is added, renamed or moved
    // fails here.
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bDoorOpened m_bLockOpened m_bSackCut m_bCrossbowPicked "
                                   "m_bBoltSet m_bTrailerAPlayed m_bTrailerBPlayed m_bBugPlayed "
                                   "rotation hatch bag torch_fire hidechar bug hide_man");
}

TEST(Screen_1_11, TheShardAtWorkShowsElsewhereAndLeavesAfterTheThirdSpot)
{
    // Both other uses of the shard are already marked as done, which makes the sack the third and
    // last one.
    ScenePlayer player(Screen_1_11, {.items = {kShard},
                                     .fields = {{Screen_1_2, "m_bMirrorUsed", 1}, {Screen_1_5, "m_bRopeCut", 1}},
                                     .without = {Screen_1_3}});
    player.Do("Target_Zoom1");
    // Use returns while the shard is still cutting, whereas the checks after Apply find the work
    // finished. That gap is what lets the test leave in the middle.
    player.Use(kShard, "zoom1_target_sack");
    EXPECT_FALSE(Widget(kShard).IsShown());

    player.JumpTo(Screen_1_3);
    player.Settle();
    // The shard is hidden while it works, but another scene must show it and let it be taken,
    // since the sack has not been cut yet.
    EXPECT_TRUE(player.CanClick(kShard));
    EXPECT_FALSE(FlagOf(Screen_1_11, "m_bSackCut"));

    player.Restart();
    player.JumpTo(Screen_1_11);
    player.Settle();
    EXPECT_TRUE(player.IsCloseUpOpen());
    // Coming back finishes the cut without a second use of the shard. As no spot needs it any
    // more, it then leaves the inventory.
    EXPECT_TRUE(FlagOf(Screen_1_11, "m_bSackCut"));
    EXPECT_FALSE(Has(kShard));
}

TEST(Screen_1_11, TheLockRefusesToCloseWhileItTurnsAndTheHatchOpensBehindIt)
{
    ScenePlayer player(Screen_1_11,
                       {.items = {kPatternedKey}, .fields = {kManHasTalked}, .without = {Screen_1_3, Screen_1_12}});
    EXPECT_TRUE(player.Hints("Target_Zoom2", kFree));
    player.Do("Target_Zoom2");
    // Opening this close-up for the first time is enough to set the flag.
    EXPECT_TRUE(FlagOf(Screen_1_11, "m_bBugPlayed"));
    EXPECT_TRUE(player.Hints("zoom2_simbol", kFree, "I can use found Patterned Key"));
    player.Do("zoom2_circle");
    EXPECT_TRUE(player.Says("The Patterned Key is missing here"));

    player.Use(kPatternedKey, "zoom2_circle");
    // The close button has no effect while the key turns: the close-up stays open and m_bZoom2
    // stays set.
    player.Click("global_zoom_frame_close_button2");
    EXPECT_TRUE(player.IsCloseUpOpen());
    EXPECT_TRUE(FlagOf(Screen_1_11, "m_bZoom2"));
    EXPECT_TRUE(player.Hints(kBesideCloseUp, kFree));
    // The restart below proves something only if the lock has not finished yet, so the test stops
    // here if it has.
    ASSERT_FALSE(FlagOf(Screen_1_11, "m_bLockOpened"));

    // The lock goes on turning after the restart, and closes its close-up when it has.
    player.Restart();
    player.Settle();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(FlagOf(Screen_1_11, "m_bLockOpened"));
    EXPECT_TRUE(FlagOf(Screen_1_11, "m_bDoorOpened"));
    EXPECT_FALSE(Has(kPatternedKey));
    // The target that opened the close-up has become the way to Screen_1_12.
    EXPECT_EQ(player.CursorOver("Target_Zoom2"), CursorKind::GoBack);
    EXPECT_TRUE(player.HintsNothingToDo());
    player.Go("Target_Zoom2", Screen_1_12);
}

TEST(Screen_1_11, TheBagLeavesOnlyWhenTheManHasToldHisStoryAndTheSkullIsGivenHoweverThePlayerLeaves)
{
    ScenePlayer player(Screen_1_11, {.items = {kBag}, .fields = {kManHasTalked}, .without = {Screen_1_3}});
    EXPECT_TRUE(player.Hints("mag_man", kSpent));
    player.Use(kBag, "mag_man");
    // The hidden inventory panel is the sign that the trailer is running.
    player.WaitUntil("the trailer", [] { return GetInventory().IsHudHidden(); });
    // The bag has left the hand but not the inventory. It is given up only at the end of the
    // trailer, so a player who leaves early still has it.
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_TRUE(Has(kBag));

    player.JumpTo(Screen_1_3);
    player.Settle();
    // Leaving must undo what the trailer did to the panel, or the next scene would be played
    // without an inventory.
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_TRUE(Has(kBag));
    EXPECT_FALSE(FlagOf(Screen_1_11, "m_bTrailerBPlayed"));

    player.Restart();
    player.JumpTo(Screen_1_11);
    player.Settle();
    EXPECT_TRUE(player.Hints("mag_man", kSpent));
    // The broken-off trailer counts for nothing, so the bag has to be handed over again.
    player.Use(kBag, "mag_man");
    player.SkipTrailer();
    EXPECT_FALSE(Has(kBag));
    EXPECT_TRUE(HasTask("task_loc1_cain_p2"));
    // The reward window must be open at this point, because the next step leaves without taking
    // the skull from it.
    ASSERT_TRUE(GetFoundWindow().IsShown());

    player.JumpTo(Screen_1_3);
    player.Settle();
    player.Restart();
    // The skull reaches the inventory although its window was never clicked, and the restart shows
    // that this was saved.
    EXPECT_TRUE(Has(kSkull));
    player.JumpTo(Screen_1_11);
    player.Settle();
    EXPECT_FALSE(Widget("mag_man").IsShown());
    EXPECT_FALSE(Widget("Sit_idle").IsShown());
}

TEST(Screen_1_11, TheNextChapterOpensASearchHereWhileItHasWork)
{
    ScenePlayer player(Screen_1_11, {.fields = {kChapter2Begun, kManHasTalked},
                                     .without = {Screen_1_3, Screen_1_11G1, Screen_1_12},
                                     .withWorkIn = {Screen_3_1H1}});
    // The second chapter has begun and the search has work; with both true, the target and its
    // sparkle appear.
    EXPECT_TRUE(Widget("Target_301H1").IsShown());
    EXPECT_TRUE(Widget("Particle_Scr301H1").IsShown());
    EXPECT_TRUE(player.Hints("Target_301H1", kFree));
    // The search is the work that counts here, as the player carries nothing that the scene could
    // use.
    EXPECT_TRUE(player.HasWork(Screen_1_11));
    player.Go("Target_301H1", Screen_3_1H1);
}

// With the search itself: it is offered until the cheese has been won, and no longer.
TEST(Screen_1_11, TheSearchOfTheNextChapterYieldsTheCheeseAndThenCloses)
{
    ScenePlayer player(Screen_1_11, {.fields = {kManHasTalked}, .without = {Screen_1_3, Screen_1_11G1, Screen_1_12}});
    EXPECT_FALSE(Widget("Target_301H1").IsShown());
    player.Restart();
    // Progress in Screen_2_1 is what changes between the hidden target above and the shown one
    // below. The scene is entered again after it, so that it can take notice.
    SetProgressOf(Screen_2_1, 1);
    ScenePlayer::JumpTo(Screen_1_11);
    player.Settle();
    EXPECT_TRUE(Widget("Target_301H1").IsShown());
    EXPECT_TRUE(player.Hints("Target_301H1", kFree));
    player.Go("Target_301H1", Screen_3_1H1);

    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_11);
    EXPECT_TRUE(Has("inventory_cheese3_1h1"));
    // Winning the cheese leaves the search without work, so the target, the sparkle and the hint
    // all go together.
    EXPECT_FALSE(Widget("Target_301H1").IsShown());
    EXPECT_FALSE(Widget("Particle_Scr301H1").IsShown());
    EXPECT_FALSE(player.HasWork(Screen_1_11));
    EXPECT_TRUE(player.HintsNothingToDo());
}

} // namespace
} // namespace Testing
