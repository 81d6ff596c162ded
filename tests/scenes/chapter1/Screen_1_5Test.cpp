/*
 * Plays Screen_1_5 through a ScenePlayer and checks hints, remarks, cursors, tasks, inventory and
 * saved names. A test prepares a state, acts on widgets by name and reads the result through
 * helpers such as Has, Widget and ProgressOf. The main chain runs from the bolt over the torch to
 * the rope, with the skeleton's key beside it, while the wall and the lumber follow the progress
 * of other scenes. Order counts within a test, since later steps rely on what earlier ones
 * changed.
 */
#include "game/GameApp.h"
#include "game/app/GameParts.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPliers = "inventory_pliers1_11";
constexpr const char* kShard = "inventory_mirror_1_01";
constexpr const char* kHoneycomb = "inventory_honeycomb1_07z1";
constexpr const char* kKey = "inventory_simbol_key_1_05_z3";
// The hint for the cut rope is compared with this point, while the click that takes the rope goes
// to rope3.
constexpr TPoint kLooseRope{469, 411};

// Progress 1 is what the first test finds once the vision has ended, so a test given this field
// starts past it.
const FieldValue kVisionSeen{Screen_1_5, "m_iCurState", 1};
// The two other spots where the shard serves.
const FieldValue kShardUsedOnMirror{Screen_1_2, "m_bMirrorUsed", 1};
const FieldValue kShardUsedOnSack{Screen_1_11, "m_bSackCut", 1};

std::optional<Track> Music()
{
    return GetApp().GetParts().music.GetTrack();
}

// The opening in the wall, which the door's animation brings into view.
bool IsNicheOpen()
{
    // Base 0 lets stoul follow the prefix, so text with 0x is read as hexadecimal. The shift drops
    // the low 24 bits and leaves the opacity: 0x00FFFFFF gives 0 and counts as closed, 0x80FFFFFF
    // gives 128 and counts as open. Text without a number makes stoul throw, which fails the test.
    return std::stoul(Widget("niche").GetText("Color"), nullptr, 0) >> 24 != 0;
}

TEST(Screen_1_5, TheVisionPlaysOnceWithoutTheBarAndLeavesTheSkeletonBare)
{
    // Starting in another scene lets the test enter Screen_1_5 itself and look at the vision
    // halfway, before Settle runs it to its end.
    ScenePlayer player(Screen_1_2, {.without = {Screen_1_2}});
    player.JumpTo(Screen_1_5);
    player.Wait(500);
    EXPECT_TRUE(GetInventory().IsHudHidden());
    EXPECT_EQ(Music(), Track::CutScene_1_5);
    EXPECT_FALSE(HasTask("task_loc1_gluck2"));
    EXPECT_EQ(ProgressOf(Screen_1_5), 0);

    player.Settle();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_EQ(Music(), Track::Search);
    EXPECT_TRUE(HasTask("task_loc1_gluck2"));
    EXPECT_TRUE(player.Says("The man turned to the skeleton?"));
    EXPECT_EQ(ProgressOf(Screen_1_5), 1);

    player.Restart();
    EXPECT_EQ(Music(), Track::Search);
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_EQ(Widget("skelet").GetText("Image"), "");
    // The whole string is compared, so a name added, dropped or moved in the save fails here.
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bZoom3 m_bHandFixed m_bArrowTaken m_bZoom1Done m_bZoom3Done m_bBoltRopeTaken "
              "m_bRopeCut m_bSymbolPicked m_bBroomPicked m_bDoorPlayed rope rope2 rope3 door hand arrow door skelet");
}

TEST(Screen_1_5, TheHintsLeadFromTheBoltToTheTorchAndTheRope)
{
    // With the mirror and the sack already served, the rope is the shard's last spot and uses it
    // up. The test of tools at work leaves these two fields out, and there the shard stays.
    ScenePlayer player(Screen_1_5, {.items = {kPliers, kShard}, .fields = {kShardUsedOnMirror, kShardUsedOnSack}});
    EXPECT_TRUE(player.Hints("broom", kSpent));
    player.Do("broom");

    // The hint passes over target_zoom1, because the torch is out of reach until the bolt has been
    // pulled.
    EXPECT_TRUE(player.Hints("target_zoom2", kFree));
    player.Do("target_zoom1");
    EXPECT_TRUE(player.Says("It's too high. I can't reach it..."));
    EXPECT_TRUE(HasTask("task_loc1_torch_p1"));
    EXPECT_FALSE(player.IsCloseUpOpen());

    player.Do("target_zoom2");
    EXPECT_TRUE(HasTask("task_loc1_arrow_p1"));
    EXPECT_TRUE(player.Hints("zoom2_arrow", kSpent, "I need to use pliers here..."));
    player.Do("zoom2_arrow");
    EXPECT_TRUE(player.Says("I can't take cross-bow bolt out"));
    player.Apply(kShard, "zoom2_arrow");
    EXPECT_TRUE(player.Says("I can't cut the rope too short"));
    player.Apply(kPliers, "zoom2_arrow");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Has(kPliers));
    EXPECT_TRUE(HasTask("task_loc1_arrow_p2"));
    EXPECT_EQ(player.CursorOver("target_zoom2"), CursorKind::Arrow);

    // The torch has come down within reach.
    EXPECT_TRUE(player.Hints("target_zoom1", kFree));
    EXPECT_EQ(player.CursorOver("target_zoom1"), CursorKind::Zoom);
    player.Do("target_zoom1");
    EXPECT_TRUE(HasTask("task_loc1_torch_p2"));
    EXPECT_TRUE(player.Hints("zoom_torch", kSpent));
    player.Do("zoom_torch");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_TRUE(Has("inventory_torch1_05_z1"));

    // Loading here checks that the taken torch and the lowered rope are rebuilt from the save.
    player.Restart();
    EXPECT_FALSE(player.CanClick("target_zoom1"));
    EXPECT_TRUE(player.Hints("target_cutrope", kSpent, "The thread with cross-bow bolt can be useful"));
    player.Do("target_cutrope");
    EXPECT_TRUE(player.Says("The rope is tied tightly, I’ll need to cut it"));
    player.Apply(kShard, "target_cutrope");
    EXPECT_FALSE(Has(kShard)); // its third spot
    EXPECT_FALSE(player.CanClick("target_cutrope"));
    EXPECT_TRUE(player.Hints(kLooseRope, kSpent, "Now I can take the rope..."));
    player.Do("rope3");
    EXPECT_TRUE(Has("inventory_arrow1_05"));
    EXPECT_FALSE(Widget("arrow").IsShown());

    // The skeleton waits for its hand, which this player does not have yet.
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_FALSE(player.HasWork(Screen_1_5));
}

TEST(Screen_1_5, TheSkeletonGivesUpItsKeyForTheHand)
{
    // The situation lists no items, although pliers and a hand are applied below; it sets
    // isTester.
    ScenePlayer player(Screen_1_5, {.fields = {kVisionSeen}, .isTester = true});
    player.Do({"target_zoom3", "simbol"});
    EXPECT_TRUE(HasTask("task_loc1_skeleton_p1"));
    EXPECT_TRUE(player.Says("I can't take it. The teeth are holding it good..."));
    player.Apply(kPliers, "simbol");
    EXPECT_TRUE(player.Says("The pliers are too strong."));
    player.Do("zoom3_target_hand");
    EXPECT_TRUE(player.Says("Poor guy... It seems he lacks one arm..."));
    EXPECT_TRUE(player.Hints("zoom3_target_hand", kSpent, "I could fix the skeleton"));

    // Left open, the close-up opens again with the saved game.
    player.Restart();
    // Fatal, because the remaining steps act inside the close-up and would only fail confusingly
    // if it were shut.
    ASSERT_TRUE(player.IsCloseUpOpen());
    player.Apply("inventory_hand1_07", "zoom3_target_hand");
    EXPECT_FALSE(Has("inventory_hand1_07"));
    EXPECT_TRUE(player.Hints("simbol", kSpent));
    player.Do("simbol");
    EXPECT_TRUE(Has(kKey));
    EXPECT_TRUE(HasTask("task_loc1_skeleton_p2"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_EQ(player.CursorOver("target_zoom3"), CursorKind::Arrow);
    EXPECT_FALSE(Widget("Particle_zoom_3").IsShown());
}

TEST(Screen_1_5, ToolsAtWorkShowInOtherScenesAndFinishTheirWorkOnReturn)
{
    ScenePlayer player(Screen_1_5, {.items = {kPliers, kShard}, .fields = {kVisionSeen}, .without = {Screen_1_2}});
    player.Do({"broom", "target_zoom2"});
    // A jump follows without a Settle, so the scene is left while the pliers are still at work and
    // hidden.
    player.Use(kPliers, "zoom2_arrow");
    EXPECT_FALSE(Widget(kPliers).IsShown());
    player.JumpTo(Screen_1_2);
    player.Settle();
    EXPECT_TRUE(player.CanClick(kPliers));

    // The close-up had not finished closing.
    player.JumpTo(Screen_1_5);
    player.Settle();
    // Returning is enough to complete the interrupted job: the pliers are gone without a second
    // use.
    EXPECT_FALSE(Has(kPliers));
    player.CloseCloseUp();
    EXPECT_EQ(player.CursorOver("target_zoom1"), CursorKind::Zoom);

    player.Do({"target_zoom1", "zoom_torch"});
    player.Use(kShard, "target_cutrope");
    EXPECT_FALSE(Widget(kShard).IsShown());
    player.JumpTo(Screen_1_2);
    player.Settle();
    EXPECT_TRUE(player.CanClick(kShard));

    // This time the game is also reloaded between leaving and returning, so the cut must survive
    // in the save; rope3 can then be taken without cutting again.
    player.Restart();
    player.JumpTo(Screen_1_5);
    player.Settle();
    EXPECT_TRUE(player.CanClick(kShard));
    player.Do("rope3");
    EXPECT_TRUE(Has("inventory_arrow1_05"));
}

TEST(Screen_1_5, TheWallAndTheLumberDependOnOtherScenes)
{
    {
        // The braces destroy each player before the next is built, so the cases never overlap.
        ScenePlayer player(Screen_1_5, {.items = {kHoneycomb}, .fields = {kVisionSeen}});
        player.Do("broom");
        EXPECT_TRUE(player.Hints("Target_Game1", kFree));
        EXPECT_TRUE(player.HasWork(Screen_1_5));
        EXPECT_FALSE(FlagOf(Screen_1_5, "m_bDoorPlayed"));
        EXPECT_FALSE(IsNicheOpen());
        EXPECT_FALSE(player.CanClick("target_ho"));
        EXPECT_FALSE(Widget("Particle_zoom_screen1_5h1").IsShown());
        player.Go("Target_Game1", Screen_1_5G1);
    }
    {
        // The piece is set, and the wall is solved on a later visit.
        const FieldValue pieceSet{Screen_1_5G1, "m_bHoneyComb2Set", 1};
        const FieldValue solved{Screen_1_5G1, "m_iCurState", 1};
        ScenePlayer player(Screen_1_5, {.fields = {kVisionSeen, pieceSet, solved}});
        player.Do("broom");
        // At state 1 the door has been played and the niche shows, yet the wall keeps its hint and
        // sparkle. State 2 in the next case takes both away and hands the hint to the lumber.
        EXPECT_TRUE(FlagOf(Screen_1_5, "m_bDoorPlayed"));
        EXPECT_TRUE(IsNicheOpen());
        EXPECT_TRUE(player.Hints("Target_Game1", kFree));
        EXPECT_TRUE(Widget("Particle_game_1").IsShown());
    }
    {
        const FieldValue emptied{Screen_1_5G1, "m_iCurState", 2};
        ScenePlayer player(Screen_1_5, {.fields = {kVisionSeen, emptied}, .withWorkIn = {Screen_3_2H1}});
        player.Do("broom");
        EXPECT_EQ(player.CursorOver("Target_Game1"), CursorKind::Arrow);
        EXPECT_FALSE(Widget("Particle_game_1").IsShown());
        EXPECT_TRUE(Widget("Particle_zoom_screen1_5h1").IsShown());
        EXPECT_TRUE(player.Hints("target_ho", kFree, ""));
        EXPECT_TRUE(player.HasWork(Screen_1_5));
        player.Go("target_ho", Screen_3_2H1);
    }
}

TEST(Screen_1_5, NoSparkleShowsAboveTheEasiestDifficulty)
{
    ScenePlayer player(Screen_1_5, {.difficulty = Difficulty::Advanced, .withWorkIn = {Screen_3_2H1}});
    // Particle_game_1 and Particle_zoom_screen1_5h1 do show in the test above, which gives their
    // absence here a meaning.
    for (const char* sparkle : {"Particle_zoom_1", "Particle_zoom_2", "Particle_zoom_3", "Particle_game_1",
                                "zoom_2_Particle_bolt", "Particle_zoom_screen1_5h1"})
        EXPECT_FALSE(Widget(sparkle).IsShown()) << sparkle;
}

// With the search itself, which offers nothing before chapter 2: its smoker then drives the bees from the barn's hive.
TEST(Screen_1_5, TheLumberYieldsTheSmokerInChapter2ForTheHiveOfTheBarn)
{
    const FieldValue emptied{Screen_1_5G1, "m_iCurState", 2};
    const FieldValue ragTaken{Screen_1_2, "m_bRagTaken", 1};
    ScenePlayer player(Screen_1_5, {.fields = {kVisionSeen, emptied, ragTaken}, .without = {Screen_1_3}});
    player.Do("broom");
    EXPECT_FALSE(player.CanClick("target_ho"));
    EXPECT_FALSE(player.HasWork(Screen_1_5));

    // Progress in Screen_2_1 is what switches the lumber on. The scene is entered anew after the
    // change and checked only then.
    SetProgressOf(Screen_2_1, 1);
    ScenePlayer::JumpTo(Screen_1_5);
    player.Settle();
    EXPECT_TRUE(Widget("Particle_zoom_screen1_5h1").IsShown());
    EXPECT_TRUE(player.Hints("target_ho", kFree));
    player.Go("target_ho", Screen_3_2H1);
    player.FindHiddenObjects();
    player.TakeReward();
    player.WaitFor(Screen_1_5);
    EXPECT_FALSE(player.CanClick("target_ho"));
    EXPECT_FALSE(Widget("Particle_zoom_screen1_5h1").IsShown());

    // The reward is proved by its use: the smoker is spent in Screen_1_2, and the beeswax can then
    // be taken.
    player.Go("target_back", Screen_1_2);
    player.Do("target_zoom_3");
    player.Apply("inventory_smoke2_01", "zoom_3_target_use_smoker");
    player.Do("zoom_3_honeycomb");
    EXPECT_TRUE(Has("inventory_beeswax"));
    EXPECT_FALSE(Has("inventory_smoke2_01"));
}

} // namespace
} // namespace Testing
