/*
 * Plays scene Screen_1_2 with a scripted player and checks its hints, spoken lines, tasks, items
 * and saved fields. A test builds a ScenePlayer from a starting state, acts through calls such as
 * Do, Apply, Use and Click, and then asserts on widgets and game state. The steps of a test depend
 * on their order, since each works on what the former ones left behind. Several tests restart or
 * leave the scene in the middle of an action, to show that progress is neither lost nor stuck.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kBattery = "inventory_akum1_01";
constexpr const char* kShard = "inventory_mirror_1_01";
constexpr const char* kFumigator = "inventory_smoke2_01";
constexpr const char* kSymbol = "inventory_symbol_chp1_cnt1";

// The neighbours, with nothing to do.
const std::vector<GameState> kAlone{Screen_1_1, Screen_1_3, Screen_1_5};

// Compares only the beginning, so the rest of a tutorial text can change without breaking the
// tests.
bool Teaches(std::string_view beginning)
{
    return ScenePlayer::TutorialText().starts_with(beginning);
}

TEST(Screen_1_2, TheHintsLeadToTheSignAndTheLockAndThenOnToTheRiver)
{
    // Only Screen_1_3 is given work among the neighbours, so once this scene is finished the last
    // hint must point to target_screen1_03.
    ScenePlayer player(Screen_1_2,
                       {.items = {kBattery, kShard}, .without = {Screen_1_1, Screen_1_5}, .withWorkIn = {Screen_1_3}});
    EXPECT_TRUE(HasTask("task_loc1_gluck1"));
    EXPECT_TRUE(player.Says("What was that?"));
    EXPECT_EQ(player.TutorialText(), "");
    EXPECT_TRUE(player.Hints("rag", kSpent));
    player.Do("rag");

    EXPECT_TRUE(player.Hints("target_zoom_1", kFree));
    player.Do("target_zoom_1");
    EXPECT_TRUE(HasTask("task_loc1_znak_p1"));
    EXPECT_TRUE(player.Hints("target_simvol", kSpent));
    // The battery is the wrong item for this target and must stay in the inventory; the lock below
    // needs it.
    player.Apply(kBattery, "target_simvol");
    EXPECT_TRUE(Has(kBattery));
    player.Apply(kShard, "target_simvol");
    EXPECT_TRUE(player.Hints("zoom_simvol", kSpent));
    player.Do("zoom_simvol");
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("target_zoom_1"));
    EXPECT_TRUE(HasTask("task_loc1_znak_p2"));
    EXPECT_TRUE(Has(kShard)); // for the two other places

    EXPECT_TRUE(player.Hints("target_zoom_2", kFree));
    player.Do("target_zoom_2");
    EXPECT_TRUE(player.Says("It is locked!"));
    EXPECT_TRUE(player.Hints("target_lock", kSpent, "I can use acid from battery"));
    player.Apply(kBattery, "target_lock");
    EXPECT_FALSE(player.IsCloseUpOpen());
    // The exact list shows that the lock used up the battery, while the shard, the rag and the
    // symbol stay.
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kShard, "inventory_rag_2_01", kSymbol}));
    EXPECT_TRUE(HasTask("task_loc1_lock_p2"));
    EXPECT_TRUE(player.CanClick("target_screen1_05"));
    EXPECT_FALSE(player.CanClick("target_zoom_2"));
    EXPECT_TRUE(player.Hints("target_screen1_03", kFree));

    // No tutorial was started for this player, so the message field stands at -1; the tutorial
    // test below sees it reach 2.
    EXPECT_EQ(FieldOf(Screen_1_2, "m_iCurrentMessage"), -1);
    // The names are compared as one string, so adding, renaming or reordering a saved name fails
    // here.
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bZoom3 m_bZoom1Done m_bDoorOpened m_bMirrorUsed m_iCurrentMessage m_bRagTaken "
              "m_bBatClicked m_bFumigatorUsed m_bHoneyCombTaken mystic102 open simbol use_bee_smoker bat");
}

TEST(Screen_1_2, TheTutorialStepEndsAtTheFirstPressAndSurvivesARestart)
{
    ScenePlayer player(Screen_1_2, {.fields = {kTutorialStarted}, .without = kAlone});
    EXPECT_TRUE(Teaches("Press hint button"));
    // The step has not been answered yet, so its text must come back after the restart.
    player.Restart();
    player.Settle();
    EXPECT_TRUE(Teaches("Press hint button"));

    // The press is given by coordinates rather than by a widget's name, and it is enough to end
    // the step.
    player.ClickAt({512, 110});
    player.Settle();
    EXPECT_EQ(player.TutorialText(), "");
    player.Do("rag");
    // The field has moved on to 2, yet no new text may appear.
    EXPECT_EQ(FieldOf(Screen_1_2, "m_iCurrentMessage"), 2);
    EXPECT_EQ(player.TutorialText(), "");
}

// The shard is seen again elsewhere at once, and the symbol comes out on the next visit.
TEST(Screen_1_2, LeavingWhileTheShardRevealsTheSymbolLosesNeither)
{
    ScenePlayer player(Screen_1_2, {.items = {kShard}, .without = kAlone});
    player.Do("target_zoom_1");
    player.Use(kShard, "target_simvol");
    // Makes sure that the shard is still busy at the target. If the reveal were already over, the
    // jump would interrupt nothing and the test would prove nothing.
    ASSERT_FALSE(Widget(kShard).IsShown());
    player.JumpTo(Screen_1_3);
    player.Settle();
    EXPECT_TRUE(player.CanClick(kShard));

    player.Restart();
    player.JumpTo(Screen_1_2);
    player.Settle();
    // The close-up is open on arrival, without another click on target_zoom_1, because the symbol
    // has not been taken yet.
    EXPECT_TRUE(player.IsCloseUpOpen());
    player.Do("zoom_simvol");
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kShard, kSymbol}));
    EXPECT_TRUE(FlagOf(Screen_1_2, "m_bZoom1Done"));
    EXPECT_FALSE(player.IsCloseUpOpen());
}

TEST(Screen_1_2, TheLastOfTheThreePlacesUsesUpTheShard)
{
    // With the rope and the sack already cut, the symbol is the third use of the shard, so it
    // leaves the inventory. In the first test neither flag is set and the same step keeps it.
    const std::vector<FieldValue> otherPlacesDone{{Screen_1_5, "m_bRopeCut"}, {Screen_1_11, "m_bSackCut"}};
    ScenePlayer player(Screen_1_2, {.items = {kShard}, .fields = otherPlacesDone, .without = kAlone});
    player.Do("target_zoom_1");
    player.Apply(kShard, "target_simvol");
    EXPECT_FALSE(Has(kShard));
    EXPECT_TRUE(player.CanClick("zoom_simvol"));
}

TEST(Screen_1_2, TheHiveStaysShutUntilChapter2Begins)
{
    {
        // The block ends this player's life before the tester's game is built below. Even with the
        // fumigator in the inventory, the click brings only a spoken line and a task, and the
        // scene counts as having no work.
        ScenePlayer player(Screen_1_2, {.items = {kFumigator}, .without = kAlone});
        player.Do({"rag", "target_zoom_3"});
        EXPECT_FALSE(player.IsCloseUpOpen());
        EXPECT_TRUE(player.Says("I am afraid of bees"));
        EXPECT_TRUE(HasTask("task_loc1_hive"));
        EXPECT_TRUE(player.HintsNothingToDo());
        EXPECT_FALSE(player.HasWork(Screen_1_2));
    }
    // A tester is given no items or chapter field here, yet starts with three items and can open
    // the hive at once.
    ScenePlayer tester(Screen_1_2, {.without = kAlone, .isTester = true});
    EXPECT_EQ(tester.Items(), (std::vector<std::string>{kShard, kBattery, kFumigator}));
    tester.Do("target_zoom_3");
    EXPECT_TRUE(tester.IsCloseUpOpen());
}

TEST(Screen_1_2, TheHoneycombShowsOnlyInsideTheHive)
{
    // Screen_1_1 is not in the list of idle neighbours, so its work is still there when the last
    // check expects no hint.
    ScenePlayer player(Screen_1_2,
                       {.items = {kFumigator}, .fields = {kChapter2Begun}, .without = {Screen_1_3, Screen_1_5}});
    player.Do("rag");
    EXPECT_TRUE(player.Hints("target_zoom_3", kFree));
    player.Do("target_zoom_3");
    EXPECT_TRUE(player.Hints("zoom_3_target_use_smoker", kSpent, "Fumigator is the best way"));

    // Closed while the smoke still clears.
    player.Use(kFumigator, "zoom_3_target_use_smoker");
    // Comes straight after Use, without a Settle between them, so the close-up shuts while the
    // smoke is still there. The honeycomb must then stay hidden in the main view, both now and
    // after a restart.
    player.Click("global_zoom_frame_close_button2");
    player.Settle();
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("zoom_3_honeycomb").IsShown());
    EXPECT_TRUE(player.Hints("target_zoom_3", kFree));
    player.Restart();
    player.Settle();
    EXPECT_FALSE(Widget("zoom_3_honeycomb").IsShown());

    // The fumigator is not needed a second time: opening the hive again is enough to reach the
    // honeycomb.
    player.Do("target_zoom_3");
    player.Do("zoom_3_honeycomb");
    EXPECT_TRUE(Has("inventory_beeswax"));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(player.CanClick("target_zoom_3"));
    EXPECT_FALSE(Widget("Particle_zoom_3").IsShown());
    // The first scene still has work, but this one only says so.
    EXPECT_TRUE(player.HintsNothingToDo());
}

TEST(Screen_1_2, TheBatFliesOffOrHasGoneAheadToTheRiver)
{
    {
        ScenePlayer player(Screen_1_2, {.difficulty = Difficulty::Advanced, .without = kAlone});
        EXPECT_FALSE(Widget("Particle_bat").IsShown());
        player.Do("target_bat");
        EXPECT_TRUE(FlagOf(Screen_1_2, "m_bBatClicked"));
        EXPECT_EQ(player.CursorOver("target_bat"), CursorKind::Arrow);
        player.Restart();
        player.Settle();
        EXPECT_EQ(Widget("bat_sarai").GetText("Image"), "");
    }
    // The task task_loc1_bat_p1 is one that the player holds in Screen_1_3. With it already given,
    // the bat must be gone from the start, with no click and no flag.
    ScenePlayer player(Screen_1_2, {.tasks = {"task_loc1_bat_p1"}, .without = kAlone});
    EXPECT_FALSE(player.CanClick("target_bat"));
    EXPECT_FALSE(Widget("bat_sarai").IsShown());
    EXPECT_FALSE(Widget("Particle_bat").IsShown());
}

} // namespace
} // namespace Testing
