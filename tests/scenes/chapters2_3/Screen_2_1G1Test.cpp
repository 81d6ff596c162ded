#include "framework/base/GameClock.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kPipe204 = "inventory_pipe2_04";
constexpr const char* kPipe208 = "inventory_pipe2_08";

// The quarter turns that each piece needs from the start, row by row; a straight piece also takes two more.
constexpr int kTurns[4][8] = {
    {1, 1, 1, 0, 0, 0, 0, 0},
    {2, 3, 1, 0, 3, 0, 0, 0},
    {0, 1, 3, 1, 0, 0, 1, 0},
    {0, 2, 0, 3, 0, 2, 3, 1},
};

std::string Piece(int row, int column)
{
    return "pipe" + std::to_string(row) + "_" + std::to_string(column);
}

int RotationOf(int row, int column)
{
    return Widget(Piece(row, column)).GetInt("Rotate");
}

// Every piece, as many times as it needs, but for the pieces that are left as they are.
void TurnToGoals(ScenePlayer& player, const std::vector<std::string>& leftAlone = {})
{
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 8; ++column) {
            if (std::ranges::count(leftAlone, Piece(row, column)) > 0)
                continue;
            for (int click = 0; click < kTurns[row - 1][column - 1]; ++click)
                player.Click(Piece(row, column));
        }
    }
    player.Settle();
}

const Situation kWithBothPipes{.items = {kPipe204, kPipe208}, .without = {Screen_2_1}};

void SetBothPipes(ScenePlayer& player)
{
    player.Apply(kPipe204, "Target_Blocker");
    player.Apply(kPipe208, "Target_Blocker");
}

TEST(Screen_2_1G1, BothPipesStartThePuzzleAndTwentyNineTurnsLetTheWaterRun)
{
    ScenePlayer player(Screen_2_1G1, {.items = {kPipe204, kPipe208}, .without = {Screen_2_1}});
    // The turns go column by column, the column's digit first.
    std::string names = "m_bPipe204Set m_bPipe208Set m_fSkipPassedTime";
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 4; ++row)
            names += " m_iRotCode" + std::to_string(column) + std::to_string(row);
    }
    EXPECT_EQ(player.SavedNames(), names);
    player.Do("Target_Blocker");
    EXPECT_TRUE(player.Says("Seems like fountain doesn't works"));
    EXPECT_TRUE(player.Hints("Target_Blocker", kSpent, "I can use found pipe"));
    player.Apply(kPipe208, "Target_Blocker");
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 0);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.CanClick("Target_Blocker"));
    player.Apply(kPipe204, "Target_Blocker");
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 1);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(Has(kPipe204) || Has(kPipe208));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));

    // Four turns come round again.
    for (int click = 0; click < 4; ++click)
        player.Click("pipe3_6");
    EXPECT_EQ(RotationOf(3, 6) % 360, 0);

    TurnToGoals(player, {"pipe4_8"});
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 1);
    player.Click("pipe4_8");
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 2);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(player.HasWork(Screen_2_1G1));
    player.WaitFor(Screen_2_1);
}

TEST(Screen_2_1G1, AStraightPiecePassesAlsoHalfWayRoundButABendOnlyAtItsGoal)
{
    ScenePlayer player(Screen_2_1G1, kWithBothPipes);
    SetBothPipes(player);
    // Three straight pieces two beyond their goals of 1, 0 and 1, and a bend whose goal is 3 at 1.
    player.RestartWith({{"m_iRotCode00", "3"}, {"m_iRotCode30", "2"}, {"m_iRotCode73", "3"}, {"m_iRotCode11", "1"}});
    TurnToGoals(player, {"pipe1_1", "pipe1_4", "pipe4_8", "pipe2_2"});
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 1);
    player.Do({"pipe2_2", "pipe2_2"});
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 2);
}

TEST(Screen_2_1G1, TheSkipTurnsEveryPieceWithAGoalAndLeavesTheOthers)
{
    ScenePlayer player(Screen_2_1G1, kWithBothPipes);
    SetBothPipes(player);
    EXPECT_TRUE(player.HasWork(Screen_2_1G1));
    player.Click("pipe1_7"); // only for show
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 2);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const int expected = row == 1 && column == 7 ? 90 : 90 * kTurns[row - 1][column - 1];
            EXPECT_EQ(RotationOf(row, column), expected) << Piece(row, column);
        }
    }
    EXPECT_FALSE(player.CanClick("pipe1_7") && ScenePlayer::HasWork(Screen_2_1G1));
    player.WaitFor(Screen_2_1);

    // Each return shows the solved board and leaves again.
    player.JumpTo(Screen_2_1G1);
    player.WaitFor(Screen_2_1);
}

TEST(Screen_2_1G1, TurnsAndTheSkipWaitLastOverARestart)
{
    ScenePlayer player(Screen_2_1G1,
                       {.difficulty = Difficulty::Advanced, .items = {kPipe204, kPipe208}, .without = {Screen_2_1}});
    SetBothPipes(player);
    player.Click("pipe2_2");
    player.LetTimePass(30);
    player.GoBack(Screen_2_1);
    player.Restart();
    player.JumpTo(Screen_2_1G1);
    player.Settle();
    EXPECT_EQ(RotationOf(2, 2), 90);
    EXPECT_FALSE(GetHintManager().IsSkipReady());
    player.LetTimePass(61);
    EXPECT_TRUE(GetHintManager().IsSkipReady());
    player.Click("pipe2_2");
    EXPECT_EQ(RotationOf(2, 2), 180);

    // Once earned, the skip stays ready, though the clock of a fresh start is still short of the wait.
    player.GoBack(Screen_2_1);
    player.Restart();
    player.JumpTo(Screen_2_1G1);
    player.Settle();
    ASSERT_LT(hxGetTime(), THintManager::GetSkipRechargeTime());
    EXPECT_TRUE(GetHintManager().IsSkipReady());
}

// A turn that is no quarter would name no picture; such a board starts afresh, or shows the solution once solved.
TEST(Screen_2_1G1, ADamagedSavedBoardIsReplaced)
{
    ScenePlayer player(Screen_2_1G1, kWithBothPipes);
    SetBothPipes(player);
    player.Click("pipe1_2");
    player.RestartWith({{"m_iRotCode21", "9"}});
    EXPECT_EQ(RotationOf(1, 2), 0);
    EXPECT_EQ(RotationOf(2, 3), 0);
    EXPECT_TRUE(player.CanClick("pipe2_3"));

    player.RestartWith({{"m_iRotCode21", "-4"}, {"m_iRotCode00", "2"}});
    EXPECT_EQ(RotationOf(1, 1), 0);

    // Once solved, the pipeline shows the water's way, whatever the damage.
    player.SkipPuzzle();
    player.Settle();
    player.RestartWith({{"m_iRotCode00", "4"}, {"m_iRotCode11", "0"}});
    EXPECT_EQ(ProgressOf(Screen_2_1G1), 2);
    EXPECT_EQ(RotationOf(1, 1), 90);
    EXPECT_EQ(RotationOf(2, 2), 270);
    player.WaitFor(Screen_2_1);
}

} // namespace
} // namespace Testing
