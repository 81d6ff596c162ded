#include "engine/layout/hxLayoutManager.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/scenes/chapters2_3/GraveyardMoves.h"

#include <cmath>

namespace Testing {
namespace {

TPoint CellOf(std::string_view coffin)
{
    const hxVec2 at = Widget(coffin).GetPosition();
    return {int(std::lround((at.x - 246) / 84)), int(std::lround((at.y - 56) / 84))};
}

TEST(Screen_3_9G1, ACoffinFollowsThePointerAlongItsAxisAsFarAsTheOthersLetIt)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    EXPECT_TRUE(player.HasWork(Screen_3_9G1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    DragCoffin(player, "coffin4370", {0, 84});
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{1, 0}));
    DragCoffin(player, "coffin4370", {-300, 0});
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{0, 0}));
    DragCoffin(player, "coffin4802", {200, 0});
    EXPECT_EQ(CellOf("coffin4802"), (TPoint{2, 2}));
    DragCoffin(player, "coffin2436", {0, 50}); // over half a cell
    EXPECT_EQ(CellOf("coffin2436"), (TPoint{0, 3}));

    player.Restart();
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{0, 0}));
    EXPECT_EQ(CellOf("coffin2436"), (TPoint{0, 3}));
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    std::string names = player.SavedNames();
    EXPECT_TRUE(names.starts_with("m_Coffin1_x m_Coffin1_y m_Coffin2_x")) << names;
    EXPECT_TRUE(names.ends_with("m_Coffin14_x m_Coffin14_y m_fSkipPassedTime endgame")) << names;
}

TEST(Screen_3_9G1, TheKeyCoffinDrivenOutLeavesTheKeyWhichLeadsBack)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    for (const CoffinSlide& slide : kCoffinSolution) {
        ASSERT_EQ(ProgressOf(Screen_3_9G1), 0) << slide.coffin;
        SlideCoffin(player, slide);
    }
    EXPECT_EQ(ProgressOf(Screen_3_9G1), 1);
    EXPECT_EQ(CellOf("coffin4802"), (TPoint{6, 2}));
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_NE(player.CursorOver("coffin3"), CursorKind::Hand);
    EXPECT_TRUE(player.Hints("key", kSpent));

    player.Restart();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(CellOf("coffin4802"), (TPoint{6, 2}));
    EXPECT_TRUE(player.HasWork(Screen_3_9G1));
    player.Do("key");
    EXPECT_TRUE(Has("inventory_key3_9g1"));
    EXPECT_FALSE(player.HasWork(Screen_3_9G1));
    player.WaitFor(Screen_3_9);
}

TEST(Screen_3_9G1, TheSkipDrivesTheKeyCoffinThroughTheOthers)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_3_9G1), 1);
    // At once, not by its spring.
    EXPECT_EQ(Widget("coffin4802").GetPosition().x, 246 + 6 * 84);
    EXPECT_EQ(CellOf("coffin2"), (TPoint{4, 1}));
    player.Do("key");
    player.WaitFor(Screen_3_9);
}

// Saved places used to be taken as they came, and a coffin far down its column stopped the game in its search.
TEST(Screen_3_9G1, ADamagedBoardStartsAgainOrStandsAsTheSkipLeavesIt)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    DragCoffin(player, "coffin4370", {-84, 0});
    player.RestartWith({{"m_Coffin12_y", "1000000"}});
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{1, 0}));
    EXPECT_EQ(CellOf("coffin3968"), (TPoint{5, 1}));
    DragCoffin(player, "coffin3968", {0, -84});
    EXPECT_EQ(CellOf("coffin3968"), (TPoint{5, 0}));

    player.SkipPuzzle();
    player.Settle();
    player.RestartWith({{"m_Coffin3_x", "2"}});
    EXPECT_EQ(CellOf("coffin3968"), (TPoint{5, 1}));
    EXPECT_EQ(CellOf("coffin4802"), (TPoint{6, 2}));
    EXPECT_TRUE(player.Hints("key", kSpent));
}

// What the others do not let the coffin go is lost, so it follows the pointer back at once.
TEST(Screen_3_9G1, MovementBeyondTheFreeRangeIsLost)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    const TPoint from = *player.FindPoint("coffin4370");
    const TPoint back{from.x - 300 + 84, from.y};
    player.HoverAt(from);
    player.Run().Window().Press({from.x + hxGetScreenMarginX(), from.y});
    player.HoverAt({from.x - 300, from.y});
    player.Wait(1'000);
    ASSERT_EQ(CellOf("coffin4370"), (TPoint{0, 0}));
    player.HoverAt(back);
    player.Run().Window().Release({back.x + hxGetScreenMarginX(), back.y});
    player.Wait(1'000);
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{1, 0}));
}

// Whole seconds of the wait are kept, and on the easiest difficulty the skip is ready after 45 s in all.
TEST(Screen_3_9G1, LeavingByTheBackTargetKeepsTheSkipWait)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    player.LetTimePass(30);
    player.Go("target_back", Screen_3_9);
    ScenePlayer::JumpTo(Screen_3_9G1);
    player.WaitFor(Screen_3_9G1);
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 30);
    EXPECT_FALSE(GetHintManager().IsSkipReady());
    player.LetTimePass(15);
    EXPECT_TRUE(GetHintManager().IsSkipReady());
}

// The return that was still due when the player stepped out used to send the player straight back on the next visit.
TEST(Screen_3_9G1, SteppingOutBeforeTheReturnAndBackAgainStaysHere)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    player.SkipPuzzle();
    player.Settle();
    player.Do("key");
    player.Go("target_back", Screen_3_9);
    ScenePlayer::JumpTo(Screen_3_9G1);
    player.WaitFor(Screen_3_9G1);
    player.Wait(3'000);
    EXPECT_EQ(GetCurrentState(), Screen_3_9G1);
}

} // namespace
} // namespace Testing
