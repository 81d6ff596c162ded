/*
 * Plays Screen_2_6 with its talking cat, the skull to pick up and the way into the search
 * Screen_2_6H1. The cat's place in its round of remarks is saved, while the way to the search and
 * its sparkle follow the search's own progress.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kSkull = "inventory_skull2_06";
// Presets the search as finished, so that the test need not play it.
const FieldValue kSearchDone{Screen_2_6H1, "m_iCurState", 1};

TEST(Screen_2_6, TheCatSaysItsThreeRemarksInTurnAlsoOverARestart)
{
    ScenePlayer player(Screen_2_6, {.without = {Screen_1_13, Screen_2_6H1}});
    // Four clicks for three remarks: the fourth starts the round again, so the second remark is
    // due after the restart.
    for (const char* remark : {"Mew...", "Mew, mew, meow...", "Mr-r-r...", "Mew..."}) {
        player.Do("cat");
        EXPECT_TRUE(player.Says(remark));
    }
    player.Restart();
    player.Do("cat");
    EXPECT_TRUE(player.Says("Mew, mew, meow..."));

    // One beyond the three says nothing, and the turn goes on from it.
    for (const auto& [saved, next] : {std::pair{"7", "Mr-r-r..."}, {"-5", "Mr-r-r..."}}) {
        // Both values fit a count that goes up by one and wraps into 0 to 2: 7 becomes 8 and -5
        // becomes -4, and both wrap to 2, the third remark.
        player.RestartWith({{"m_iCatMsgID", saved}});
        player.Do("cat");
        EXPECT_TRUE(player.Says("")) << saved;
        player.Do("cat");
        EXPECT_TRUE(player.Says(next)) << saved;
    }
}

TEST(Screen_2_6, TheSkullComesFirstAndTheJunkWhileItsSearchIsOpen)
{
    ScenePlayer player(Screen_2_6, {.without = {Screen_1_13}, .withWorkIn = {Screen_2_6H1}});
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2 m_bSkullTaken m_iCatMsgID");
    EXPECT_TRUE(player.Hints("skull", kSpent));
    player.Do("skull");
    EXPECT_TRUE(Has(kSkull));
    EXPECT_TRUE(player.Hints("target_ho", kFree));
    EXPECT_TRUE(player.HasWork(Screen_2_6));
    EXPECT_TRUE(Widget("Particle_ho").IsShown());
    player.Go("target_ho", Screen_2_6H1);
}

TEST(Screen_2_6, AFinishedSearchTakesItsWayAndSparkleAway)
{
    {
        ScenePlayer player(Screen_2_6, {.fields = {kSearchDone}, .without = {Screen_1_13}});
        player.Do("skull");
        EXPECT_FALSE(player.CanClick("target_ho"));
        EXPECT_FALSE(Widget("Particle_ho").IsShown());
        EXPECT_FALSE(player.HasWork(Screen_2_6));
        EXPECT_TRUE(player.HintsNothingToDo());
        player.Go("target_back", Screen_1_13);
    }
    // Here the search is unfinished and its way is open, so it is the difficulty that hides the
    // sparkle.
    ScenePlayer hard(Screen_2_6, {.difficulty = Difficulty::Professional, .without = {Screen_1_13, Screen_2_6H1}});
    EXPECT_TRUE(hard.CanClick("target_ho"));
    EXPECT_FALSE(Widget("Particle_ho").IsShown());
}

} // namespace
} // namespace Testing
