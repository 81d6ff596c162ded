/*
 * Plays the hidden-object search of Screen_1_6H1, where two objects need work before they can be
 * taken: the hedgehog lies under a hat that has to be moved, and the 7 must be drawn with two
 * strokes of chalk. FindHiddenObjects leaves these two unfound, so the tests finish them step by
 * step and check hints, marks and saved state on the way. PutHatDown serves the tests that need
 * the hat out of the way.
 */
#include "engine/widgets/hxDrawing.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/HiddenObjectsList.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kSkull = "inventory_skull1_06h1";
// Where the hat covers nothing.
constexpr TPoint kClearing{40, 60};

auto CountMarkedObjects()
{
    // The projection compares each item's hasDependency with true. A fresh search gives 2, moving
    // the hat brings it to 1, and the second chalk stroke to 0.
    return std::ranges::count(GetHiddenObjectsList().GetItems(), true, &THiddenObjectsList::Item::hasDependency);
}

void PutHatDown(ScenePlayer& player)
{
    player.Do("hat");
    // A fatal assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Holds("hat"));
    player.ClickAt(kClearing);
    player.Settle();
}

std::optional<TPoint> SecondHint()
{
    return GetHintManager().GetSecondPointer().GetTarget();
}

TEST(Screen_1_6H1, TheHintsLeadUnderTheHatAndThroughTheChalkToTheSkull)
{
    ScenePlayer player(Screen_1_6H1, {.without = {Screen_1_6}});
    EXPECT_EQ(CountMarkedObjects(), 2);
    player.FindHiddenObjects();
    EXPECT_TRUE(player.Hints("hat", kSpent));
    PutHatDown(player);
    EXPECT_EQ(CountMarkedObjects(), 1);
    EXPECT_TRUE(player.Hints("hedgehod", kSpent));
    player.Do("hedgehod");

    EXPECT_TRUE(player.Hints("chalk", kSpent));
    // The chalk's hint has two ends: the chalk itself and the place to draw. The centre is
    // truncated to whole pixels to compare with the pointer's TPoint.
    EXPECT_EQ(SecondHint(), hxTruncate(Widget("5").GetCentre()));
    player.Do({"chalk", "Target_7"});
    EXPECT_TRUE(Holds("chalk"));
    EXPECT_TRUE(Widget("1").IsShown() && Widget("5").IsShown());
    // The second stroke completes the 7: both partial strokes vanish, the target stops taking
    // clicks and the chalk leaves the hand.
    player.Do("Target_7");
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_FALSE(Widget("1").IsShown() || Widget("5").IsShown() || player.CanClick("Target_7"));
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.Do("chalk");
    EXPECT_TRUE(IsEmptyHanded());

    EXPECT_TRUE(player.Hints("7", kSpent));
    player.Do("7");
    ASSERT_TRUE(GetFoundWindow().IsShown());
    EXPECT_TRUE(player.Hints("", kFree, "Everything is done here..."));
    player.TakeReward();
    EXPECT_EQ(GetCurrentState(), Screen_1_6);
    EXPECT_TRUE(Has(kSkull));
    EXPECT_FALSE(player.HasWork(Screen_1_6H1));
}

TEST(Screen_1_6H1, TheHatLandsWherePressedAndCanBeLiftedAgain)
{
    ScenePlayer player(Screen_1_6H1);
    PutHatDown(player);
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(hxTruncate(Widget("hat").GetPosition()), kClearing);

    player.Do("hat");
    EXPECT_TRUE(Holds("hat"));
    player.ClickAt({kClearing.x, kClearing.y + 150});
    player.Settle();
    EXPECT_TRUE(IsEmptyHanded());
    EXPECT_EQ(hxTruncate(Widget("hat").GetPosition()), (TPoint{kClearing.x, kClearing.y + 150}));
}

TEST(Screen_1_6H1, OnlyAClickThatTakesTheHedgehogCounts)
{
    ScenePlayer player(Screen_1_6H1);
    player.FindHiddenObjects();
    // It peeks out from under the hat, but cannot be found yet.
    player.Do("hedgehod");
    EXPECT_TRUE(player.CanClick("hedgehod"));
    // The hint still names the hat, which shows that the click on the hedgehog was not counted.
    EXPECT_TRUE(player.Hints("hat", kSpent));

    PutHatDown(player);
    player.Do("hedgehod");
    EXPECT_FALSE(player.CanClick("hedgehod"));
    EXPECT_TRUE(player.Hints("chalk", kSpent));
}

TEST(Screen_1_6H1, AStrokeIsKeptAcrossARestartAndTheNextNeedsTheChalkAgain)
{
    ScenePlayer player(Screen_1_6H1);
    // The click on the pepper empties the hand after one stroke, so the next click on the target
    // has no chalk to draw with.
    player.Do({"chalk", "Target_7", "pepper"});
    EXPECT_TRUE(IsEmptyHanded());
    player.Do("Target_7");
    EXPECT_TRUE(player.Says("It seems something is missing here..."));
    PutHatDown(player);
    EXPECT_EQ(player.SavedNames(), "m_iNumberShown m_bHedgehodTaken m_b7Taken hat oiler");

    player.Restart();
    EXPECT_TRUE(Widget("1").IsShown() && Widget("5").IsShown());
    EXPECT_FALSE(Widget("2").IsShown() || Widget("7").IsShown());
    EXPECT_EQ(CountMarkedObjects(), 1);
    // One stroke is enough now, because the first came back with the save; m_iNumberShown ends at
    // 2.
    player.Do({"chalk", "Target_7", "7"});
    EXPECT_FALSE(player.CanClick("7"));
    EXPECT_EQ(FieldOf(Screen_1_6H1, "m_iNumberShown"), 2);
    EXPECT_TRUE(FlagOf(Screen_1_6H1, "m_b7Taken"));
}

TEST(Screen_1_6H1, TheHardestDifficultyMarksNeitherYetBothStillNeedTheirWork)
{
    ScenePlayer player(Screen_1_6H1, {.difficulty = Difficulty::Professional});
    EXPECT_EQ(CountMarkedObjects(), 0);
    player.FindHiddenObjects();
    player.Do("hedgehod");
    EXPECT_TRUE(player.CanClick("hedgehod"));
    // Without marks in the list the rules still hold: the 7 cannot be clicked before it is drawn.
    EXPECT_FALSE(player.CanClick("7"));
    EXPECT_TRUE(player.Hints("hat", kSpent));
}

} // namespace
} // namespace Testing
