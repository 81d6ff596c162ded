/*
 * Plays the scene with the car's battery, the shard and the tutorial. The first tests follow the
 * hints with the tutorial declined and check which item each target accepts. The tutorial tests
 * compare the opening words of its text after each step, also when the player does things out of
 * order. The last test leaves while the pliers are turning a screw, which must be finished on
 * return.
 */
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPliers = "inventory_pliers1_11";
constexpr const char* kRag = "inventory_rag_2_01";
// Starts past the opening question, so that the tutorial cannot interfere with the clicks of a
// test.
const FieldValue kTutorialDeclined{Screen_1_1, "m_iCurState", 1};

bool Teaches(std::string_view beginning)
{
    // Only the beginning is compared, which leaves the rest of a text free to change.
    return ScenePlayer::TutorialText().starts_with(beginning);
}

TEST(Screen_1_1, TheHintsLeadToTheBatteryAndThenToThePhone)
{
    ScenePlayer player(Screen_1_1);
    player.Do("YN_No");
    EXPECT_TRUE(player.Hints("target_zoom_4", kFree));
    player.Do("target_zoom_4");
    EXPECT_TRUE(player.Hints("zoom4_pliers", kSpent));
    player.Do("zoom4_pliers");
    EXPECT_FALSE(player.IsCloseUpOpen());

    EXPECT_TRUE(player.Hints("target_hood", kSpent));
    // The hood is clicked twice before the battery behind it can be tried.
    player.Do({"target_hood", "target_hood", "zoom_akum"});
    EXPECT_TRUE(player.Says("The battery is fastened"));
    EXPECT_TRUE(player.Hints("target_gaika_n", kSpent));
    player.Apply(kPliers, "target_gaika_n");
    // The pliers stay in the hand after the first nut, which is why the second one needs a plain
    // click and no further Apply.
    EXPECT_TRUE(Holds(kPliers));
    EXPECT_TRUE(player.Hints("target_gaika_v", kSpent));
    player.Do({"target_gaika_v", "zoom_akum"});

    // The pliers are kept, since the scene does not use them up, and the battery is listed after
    // them.
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kPliers, "inventory_akum1_01"}));
    EXPECT_TRUE(HasTask("task_loc1_battery_p2"));
    // With the battery out there is nothing more to do under the hood, so it no longer takes
    // clicks.
    EXPECT_FALSE(player.CanClick("target_hood"));
    EXPECT_TRUE(player.Hints("target_zoom_2", kSpent));
    EXPECT_EQ(player.TutorialText(), "");
    EXPECT_EQ(player.SavedNames(),
              "m_bZoom1 m_bZoom2 m_bZoom3 m_bZoom4 m_bHoodOpened m_iGaikaTurned m_bZoom1Done m_bTutorialStarted "
              "m_iCurrentMessage m_bMirrorPicked m_bPliersTaken m_bGaikaNRemoved m_bGaikaVRemoved "
              "light hood klema planka untwisting_n untwisting_v");
}

TEST(Screen_1_1, OnlyTheRagTakesTheShard)
{
    // No items are listed, but the pliers are still in the inventory at the end: the tester's
    // start supplies what this test applies.
    ScenePlayer player(Screen_1_1, {.fields = {kTutorialDeclined}, .isTester = true});
    player.Do("target_zoom_3");
    player.Apply(kPliers, "zoom3_zerkalo_target");
    EXPECT_TRUE(player.Says("Ah... I can't take"));
    EXPECT_TRUE(player.Hints("zoom3_zerkalo_target", kSpent, "I could take mirror fragment"));

    player.Apply(kRag, "zoom3_zerkalo_target");
    // The rag is used up and the shard takes its place, while the pliers that failed are still
    // there.
    EXPECT_EQ(player.Items(), (std::vector<std::string>{kPliers, "inventory_mirror_1_01"}));
    EXPECT_FALSE(player.IsCloseUpOpen());
    EXPECT_FALSE(Widget("Particle_zerkalo_1").IsShown());
}

TEST(Screen_1_1, TheTutorialFollowsThePlayer)
{
    ScenePlayer player(Screen_1_1);
    player.Do({"YN_Yes", "target_hood", "target_zoom_4", "zoom4_pliers"});
    player.HoverAt({512, 100});
    player.Do("target_hood");
    EXPECT_TRUE(Teaches("The cursor changes color"));

    // That press only ends the step, and the next one finds the close-up refusing.
    player.CloseCloseUp();
    EXPECT_TRUE(Teaches("Click on pliers"));
    player.CloseCloseUp();
    // The tutorial wants the pliers used here, so it does not let the close-up go while they are
    // already in the inventory.
    EXPECT_TRUE(player.IsCloseUpOpen());

    player.Take(kPliers);
    EXPECT_TRUE(Teaches("Use pliers here"));
    // A click on an empty spot puts the pliers down, and the tutorial must step back to asking for
    // them.
    player.ClickAt({260, 560});
    player.Settle();
    player.Wait(50);
    EXPECT_TRUE(Teaches("Click on pliers"));

    player.Apply(kPliers, "target_gaika_n");
    player.Do({"target_gaika_v", "zoom_akum", "GAMEMENU_book"});
    player.Restart();
    // The open journal and the tutorial's step are both saved, so the lesson goes on where it
    // stopped.
    EXPECT_TRUE(GetInGameMenu().IsJournalOpen());
    EXPECT_TRUE(Teaches("Click at the bottom"));
    player.Do("journal_exit3");
    EXPECT_EQ(player.TutorialText(), "");
}

TEST(Screen_1_1, TheTutorialLetsAPlayerFetchThePliersLeftLying)
{
    ScenePlayer player(Screen_1_1);
    player.Do({"YN_Yes", "target_hood", "target_zoom_4"});
    player.CloseCloseUp();
    player.Do({"target_hood", "target_gaika_n"});
    EXPECT_TRUE(Teaches("Click on pliers"));
    player.CloseCloseUp();
    // Here the pliers were seen but not taken. The close-up has to close, or the player could
    // never reach them.
    EXPECT_FALSE(player.IsCloseUpOpen());
}

TEST(Screen_1_1, PliersAtWorkShowInOtherScenesAndTheScrewComesOutOnReturn)
{
    ScenePlayer player(Screen_1_1, {.items = {kPliers}, .fields = {kTutorialDeclined}, .without = {Screen_1_2}});
    player.Do({"target_hood", "target_hood"});
    player.Use(kPliers, "target_gaika_n");
    player.Click("global_zoom_frame_close_button2");
    // The tutorial is declined, so it is the working pliers that keep the close-up from closing.
    EXPECT_TRUE(FlagOf(Screen_1_1, "m_bZoom1"));
    EXPECT_FALSE(Widget(kPliers).IsShown());

    player.JumpTo(Screen_1_2);
    player.Settle();
    EXPECT_TRUE(player.CanClick(kPliers));
    // Leaving stops the work before the screw has turned, and the pliers can be used in the other
    // scene.
    EXPECT_EQ(FieldOf(Screen_1_1, "m_iGaikaTurned"), 0);

    player.Restart();
    player.JumpTo(Screen_1_1);
    player.Settle();
    EXPECT_TRUE(player.IsCloseUpOpen());
    // The screw is finished on return without a second use of the pliers.
    EXPECT_EQ(FieldOf(Screen_1_1, "m_iGaikaTurned"), 1);
}

} // namespace
} // namespace Testing
