/*
 * Checks how Screen_1_4 leads the player on, depending on what is done in the scenes around it.
 * Progress in Screen_1_4H1 and Screen_1_4G1 decides which targets can be clicked, which ones
 * sparkle and where the hint points. The tests set that progress through saved fields instead of
 * playing those scenes.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

const FieldValue kGraveSearched{Screen_1_4H1, "m_iCurState", 1};
// Progress 2 is the solved puzzle; at 0 and 1 the lock is still waiting for coins or for the
// chips.
const FieldValue kGatesOpen{Screen_1_4G1, "m_iCurState", 2};

TEST(Screen_1_4, TheTutorialStepShowsTheWayToTheGraveOnTheFirstVisitOnly)
{
    ScenePlayer player(Screen_1_4, {.fields = {kTutorialStarted}, .withWorkIn = {Screen_1_4H1}});
    EXPECT_TRUE(player.TutorialText().starts_with("Sparkling areas require careful examination.\tClick on"));
    EXPECT_TRUE(player.Hints("target_Scr104H1", kFree, "I should look here..."));
    player.Restart();
    player.Settle();
    EXPECT_TRUE(player.TutorialText().starts_with("Sparkling areas"));

    // Visiting the grave ends the step for good: the text is gone there and does not return with
    // the player.
    player.Go("target_Scr104H1", Screen_1_4H1);
    EXPECT_EQ(player.TutorialText(), "");
    player.JumpTo(Screen_1_4);
    player.Settle();
    EXPECT_EQ(player.TutorialText(), "");
    EXPECT_EQ(FieldOf(Screen_1_4, "m_iCurrentMessage"), 1);
    EXPECT_EQ(player.SavedNames(), "m_iCurrentMessage");
}

// With the grave searched and no coin for the lock, only the gates sparkle, since nothing can be done there.
TEST(Screen_1_4, ASearchedGraveLeavesTheLockedGates)
{
    for (const Difficulty difficulty : {Difficulty::Casual, Difficulty::Advanced, Difficulty::Professional}) {
        // Names the difficulty in a failure message, since the same checks run three times.
        SCOPED_TRACE(int(difficulty));
        ScenePlayer player(Screen_1_4, {.difficulty = difficulty, .fields = {kGraveSearched}});
        EXPECT_FALSE(player.CanClick("target_Scr104H1"));
        EXPECT_FALSE(Widget("Particle_Scr104H1").IsShown());
        EXPECT_TRUE(player.CanClick("target_Scr104G1"));
        // The gates can be clicked at each of the three difficulties, but they sparkle on Casual
        // only.
        EXPECT_EQ(Widget("Particle_Scr104G1").IsShown(), difficulty == Difficulty::Casual);
        EXPECT_FALSE(player.CanClick("target_Scr303"));
        EXPECT_TRUE(player.HintsNothingToDo());
    }
}

TEST(Screen_1_4, TheHintLeadsToTheLockWhenACoinCanBeSet)
{
    ScenePlayer player(Screen_1_4, {.items = {"inventory_wolf2_1_08z1"}, .fields = {kGraveSearched}});
    // With a coin that fits, the sparkle is gone and the hint leads to the gates instead.
    EXPECT_FALSE(Widget("Particle_Scr104G1").IsShown());
    EXPECT_TRUE(player.Hints("target_Scr104G1", kFree, "I should look here..."));
    player.Go("target_Scr104G1", Screen_1_4G1);
}

TEST(Screen_1_4, TheOpenGatesLeadOnToChapter3)
{
    ScenePlayer player(Screen_1_4, {.fields = {kGraveSearched, kGatesOpen}, .withWorkIn = {Screen_3_3}});
    // Opening the gates swaps the targets: the lock can no longer be clicked, and target_Scr303
    // takes the player on.
    EXPECT_FALSE(player.CanClick("target_Scr104G1"));
    EXPECT_TRUE(Widget("gates_open").IsShown());
    EXPECT_TRUE(player.HasWork(Screen_1_4));
    EXPECT_TRUE(player.Hints("target_Scr303", kFree, "I should look here..."));
    player.Go("target_Scr303", Screen_3_3);
}

} // namespace
} // namespace Testing
