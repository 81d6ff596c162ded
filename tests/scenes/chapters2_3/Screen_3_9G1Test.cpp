#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

#include <cmath>

namespace Testing {
namespace {

struct Slide {
    const char* coffin;
    int cells; // right or down
    bool horizontal;
};

constexpr Slide kSolution[] = {
    {"coffin4370", -1, true},  {"coffin171", 1, true},   {"coffin4223", 1, true},  {"coffin991", 1, true},
    {"coffin2436", 1, false},  {"coffin3", 1, false},    {"coffin4802", -2, true}, {"coffin4", -1, false},
    {"coffin586", -1, false},  {"coffin4552", -2, true}, {"coffin2", 1, false},    {"coffin3968", 1, false},
    {"coffin4292", 2, true},   {"coffin4", -2, false},   {"coffin586", -2, false}, {"coffin4802", 2, true},
    {"coffin2436", -1, false}, {"coffin3", -1, false},   {"coffin991", -2, true},  {"coffin4223", -2, true},
    {"coffin2", 1, false},     {"coffin3968", 1, false}, {"coffin4802", 4, true},
};

TPoint CellOf(std::string_view coffin)
{
    const hxVec2 at = Widget(coffin).GetPosition();
    return {int(std::lround((at.x - 246) / 84)), int(std::lround((at.y - 56) / 84))};
}

void Move(ScenePlayer& player, std::string_view coffin, TPoint by)
{
    const TPoint from = *player.FindPoint(coffin);
    player.Drag(coffin, {from.x + by.x, from.y + by.y});
    player.Wait(1'000); // the springs carry it to its cell
}

void Play(ScenePlayer& player, const Slide& slide)
{
    const int pixels = slide.cells * 84;
    Move(player, slide.coffin, slide.horizontal ? TPoint{pixels, 0} : TPoint{0, pixels});
}

TEST(Screen_3_9G1, ACoffinFollowsThePointerAlongItsAxisAsFarAsTheOthersLetIt)
{
    ScenePlayer player(Screen_3_9G1, {.without = {Screen_3_9}});
    EXPECT_TRUE(player.HasWork(Screen_3_9G1));
    EXPECT_TRUE(player.Hints("target_back", kFree));
    Move(player, "coffin4370", {0, 84});
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{1, 0}));
    Move(player, "coffin4370", {-300, 0});
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{0, 0}));
    Move(player, "coffin4802", {200, 0});
    EXPECT_EQ(CellOf("coffin4802"), (TPoint{2, 2}));
    Move(player, "coffin2436", {0, 50}); // over half a cell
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
    for (const Slide& slide : kSolution) {
        ASSERT_EQ(ProgressOf(Screen_3_9G1), 0) << slide.coffin;
        Play(player, slide);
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
    Move(player, "coffin4370", {-84, 0});
    player.RestartWith({{"m_Coffin12_y", "1000000"}});
    EXPECT_EQ(CellOf("coffin4370"), (TPoint{1, 0}));
    EXPECT_EQ(CellOf("coffin3968"), (TPoint{5, 1}));
    Move(player, "coffin3968", {0, -84});
    EXPECT_EQ(CellOf("coffin3968"), (TPoint{5, 0}));

    player.SkipPuzzle();
    player.Settle();
    player.RestartWith({{"m_Coffin3_x", "2"}});
    EXPECT_EQ(CellOf("coffin3968"), (TPoint{5, 1}));
    EXPECT_EQ(CellOf("coffin4802"), (TPoint{6, 2}));
    EXPECT_TRUE(player.Hints("key", kSpent));
}

} // namespace
} // namespace Testing
