/*
 * Plays the hidden-object scene Screen_1_4H1, where the candle, the goblet and the star picture
 * must be made ready before they can be taken. Tools found in the scene are used on targets for
 * this, while the hints and the marks in the object list follow the progress. When everything is
 * found, a window shows the reward, a pot, which the player must receive even on leaving early.
 * The tutorial test adds a limit on going back.
 */
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPot = "inventory_flowerpot1_04_h1";
constexpr TAnimationRef kFlame{"screen\\Screen1_04_h1\\fair2.xml"};

auto CountMarkedObjects()
{
    // Counts the list items whose hasDependency is true. An item loses its mark when its chain is
    // done: the count falls from 3 to 2 once the candle burns.
    return std::ranges::count(GetHiddenObjectsList().GetItems(), true, &THiddenObjectsList::Item::hasDependency);
}

void UnlockAll(ScenePlayer& player)
{
    // Each tool comes before its target, and the corkscrew comes before the bottle, which is
    // poured into the goblet only after it is opened.
    player.Do({"lighter", "Target_Candle", "corkscrew", "Target_Cork", "bottle", "Target_Goblet"});
    player.Do({"star1a", "Target_Star", "star2a", "Target_Star"});
}

TEST(Screen_1_4H1, TheHintsLeadThroughEveryChainToThePot)
{
    ScenePlayer player(Screen_1_4H1, {.without = {Screen_1_4}});
    EXPECT_EQ(CountMarkedObjects(), 3);
    EXPECT_EQ(player.SavedNames(), "m_CandleTaken m_CupTaken m_bCandleFired m_bStar1Set m_bStar2Set m_bStarPlace1Set "
                                   "m_bStarPlace2Set m_bGobletActive m_iCurrentMessage corkscrew fair2 bottle fair");
    // Finds what can be taken without preparation, so that the hints have only the chains left to
    // point to.
    player.FindHiddenObjects();
    EXPECT_TRUE(player.Hints("corkscrew", kSpent));
    player.Do({"corkscrew", "Target_Cork", "lighter"});
    // Click does not wait as Do does, so the restart that follows falls into the lighting of the
    // candle.
    player.Click("Target_Candle");

    // The candle was still catching fire.
    player.Restart();
    EXPECT_TRUE(kFlame.IsPlaying());
    EXPECT_EQ(CountMarkedObjects(), 2);
    player.Do("candle");
    EXPECT_FALSE(Widget("candle_fire").IsShown());
    EXPECT_TRUE(player.Hints("bottle", kSpent));
    player.Do({"bottle", "Target_Goblet", "goblet1", "Target_Star"});
    EXPECT_TRUE(player.Says("It seems some stars"));
    // The second star goes in before the first, while UnlockAll sets them the other way round;
    // both orders must work.
    player.Do({"star2a", "Target_Star"});
    EXPECT_TRUE(player.Hints("star1a", kFree));
    player.Do({"star1a", "Target_Star", "ursa_major"});

    player.TakeReward();
    EXPECT_EQ(GetCurrentState(), Screen_1_4);
    EXPECT_TRUE(Has(kPot));
    EXPECT_FALSE(player.HasWork(Screen_1_4H1));
}

TEST(Screen_1_4H1, TheHardestDifficultyMarksNoObject)
{
    // The same list shows three marks in the test above; here the difficulty alone must remove
    // them.
    ScenePlayer player(Screen_1_4H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
}

TEST(Screen_1_4H1, AClickThatDoesNotTakeTheCandleOrTheGobletLeavesItsFlameOrItsWine)
{
    ScenePlayer player(Screen_1_4H1);
    player.Do({"lighter", "Target_Candle", "corkscrew", "Target_Cork", "bottle", "Target_Goblet"});
    // A star in hand keeps them from being taken.
    player.Do({"star1a", "candle", "star1a", "goblet1"});
    // Both clicks were made with a star in hand, so neither object may count as taken, and the
    // flame and the wine must stay with them.
    EXPECT_FALSE(FlagOf(Screen_1_4H1, "m_CandleTaken"));
    EXPECT_FALSE(FlagOf(Screen_1_4H1, "m_CupTaken"));
    EXPECT_TRUE(Widget("candle_fire").IsShown());
    EXPECT_TRUE(Widget("unclear").IsShown());
    player.Do({"candle", "goblet1"});
    EXPECT_FALSE(Widget("candle_fire").IsShown());
    EXPECT_FALSE(Widget("unclear").IsShown());
}

TEST(Screen_1_4H1, LeavingWithTheRewardOnShowStillGivesIt)
{
    ScenePlayer player(Screen_1_4H1, {.without = {Screen_1_3}});
    UnlockAll(player);
    player.FindHiddenObjects();
    // The reward must be on display at this moment, or the jump would not interrupt it.
    ASSERT_TRUE(GetFoundWindow().IsShown());

    player.JumpTo(Screen_1_3);
    player.Settle();
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_1_3);
    EXPECT_TRUE(Has(kPot));
}

TEST(Screen_1_4H1, TheTutorialHoldsThePlayerUntilTheCandleIsLit)
{
    ScenePlayer player(Screen_1_4H1, {.fields = {kTutorialStarted}});
    EXPECT_TRUE(player.TutorialText().starts_with("Lit Candle is complex"));
    player.Do("lighter");
    EXPECT_TRUE(player.TutorialText().starts_with("Now I can use lighter"));
    // Taking another object instead of using the lighter changes the text to a reminder and leaves
    // the step unfinished.
    player.Do("wreath");
    player.Wait(50);
    EXPECT_TRUE(player.TutorialText().starts_with("You need to use one item"));
    EXPECT_FALSE(GetInventory().CanGoBackNow());

    // Once the candle is lit the text disappears and the way back opens, which was closed until
    // then.
    player.Do({"lighter", "Target_Candle"});
    EXPECT_EQ(player.TutorialText(), "");
    EXPECT_TRUE(GetInventory().CanGoBackNow());
}

} // namespace
} // namespace Testing
