/*
 * Plays the card table of Screen_2_10G1 through its widgets and checks the result both on screen
 * and in the saved fields. Table() reads the order of the cards from the saved fields, LiesIn()
 * reads where a card's widget stands, and the two differ while a turn runs, because the table
 * changes at the second click and the cards arrive about a second later. Exchange() therefore
 * waits out the turn before the next click, which would otherwise be ignored. The tests follow a
 * whole win, the selection, restarts, damaged saves, the skip and leaving the scene early.
 */
#include "framework/base/GameClock.h"
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "game/stage/AnimationRef.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// Left edges of the four columns and, below, top edges of the four rows, indexed from 0. The
// highlight stands 10 to the left of and 10 above the cell it marks.
constexpr float kCellLeft[] = {262, 374, 484, 595};
constexpr float kCellTop[] = {50, 197, 344, 492};
constexpr TAnimationRef kEndGame{"screen\\Screen2_10g1\\end_game.xml"};
constexpr uint32_t kTurn = 1100; // a little over the second of a half turn

std::string Card(int homeRow, int homeColumn)
{
    return "taro" + std::to_string(homeRow) + "_" + std::to_string(homeColumn);
}

// Rows and columns from 1, as in the cards' names.
bool LiesIn(std::string_view card, int row, int column)
{
    // The comparison is exact, so this holds only once a card has come to rest on its cell. A card
    // still on its way lies in no cell, which the tests use to tell a running turn from a finished
    // one.
    return Widget(card).GetFloat("Left") == kCellLeft[column - 1] && Widget(card).GetFloat("Top") == kCellTop[row - 1];
}

// The home row and column of the card in each cell, row by row, from the saved table.
std::string Table()
{
    std::string table;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The field name ends in the cell's row and column from 0, while the value holds the
            // card's home row in its remainder by 16 and its home column in the quotient. Value 16
            // in cell 01 gives 16 % 16 + 1 = 1 and 16 / 16 + 1 = 2, so "12", the card taro1_2, in
            // the first row's second cell.
            const int card = FieldOf(Screen_2_10G1, "m_TablePosToValue" + std::to_string(row) + std::to_string(column));
            table += std::to_string(card % 16 + 1) + std::to_string(card / 16 + 1) + (column < 3 ? " " : "|");
        }
    }
    return table;
}

// The start is the solved table with rows and columns swapped: the card taro1_2 lies in row 2,
// column 1. The four cards on the diagonal are at home from the beginning, which leaves twelve to
// move.
const std::string kStartTable = "11 21 31 41|12 22 32 42|13 23 33 43|14 24 34 44|";
const std::string kSolvedTable = "11 12 13 14|21 22 23 24|31 32 33 34|41 42 43 44|";

void Exchange(ScenePlayer& player, std::string_view first, std::string_view second)
{
    player.Click(first);
    player.Click(second);
    // Without this wait the first click of a following exchange would fall into the turn and be
    // lost.
    player.Wait(kTurn);
}

// The six pairs of cards that lie in each other's home.
std::vector<std::pair<std::string, std::string>> Pairs()
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int p = 1; p <= 4; ++p) {
        // Starting q above p leaves out the diagonal and names a pair just once: 1-2, 1-3, 1-4,
        // 2-3, 2-4, 3-4. The order matters to the first test, which plays the first pair by hand
        // and keeps the last one for the win.
        for (int q = p + 1; q <= 4; ++q)
            pairs.emplace_back(Card(p, q), Card(q, p));
    }
    return pairs;
}

TEST(Screen_2_10G1, TwoCardsTradePlacesByAHalfTurnAndSixExchangesWinTheFragment)
{
    ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
    EXPECT_EQ(Table(), kStartTable);
    EXPECT_TRUE(LiesIn("taro2_2", 2, 2));
    EXPECT_TRUE(LiesIn("taro1_2", 2, 1));
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(GetInGameMenu().GetFinalAction().starts_with("Place cards in such a way"));
    EXPECT_FALSE(Widget("light").IsShown());

    player.Click("taro1_2");
    EXPECT_TRUE(Widget("light").IsShown());
    EXPECT_EQ(Widget("light").GetFloat("Left"), kCellLeft[0] - 10);
    EXPECT_EQ(Widget("light").GetFloat("Top"), kCellTop[1] - 10);
    player.Click("taro2_1");
    // The table has changed already; the cards are on their way, above the others, clockwise.
    EXPECT_EQ(Table().substr(0, 6), "11 12 ");
    player.Wait(400);
    EXPECT_FALSE(Widget("light").IsShown());
    EXPECT_EQ(Widget("taro1_2").GetInt("zOrder"), 100);
    EXPECT_EQ(Widget("taro2_1").GetInt("zOrder"), 100);
    // From the lower left cell to the upper right one, clockwise: first to the left and up.
    EXPECT_LT(Widget("taro1_2").GetFloat("Left"), kCellLeft[0]);
    EXPECT_LT(Widget("taro1_2").GetFloat("Top"), kCellTop[1]);
    // Cards do not answer while two of them turn.
    player.Click("taro3_4");
    // The rest of the same turn, as 400 of its 1100 have passed. The click on taro3_4 must leave
    // no trace: had it been taken, the highlight would be lit below.
    player.Wait(kTurn - 400);
    EXPECT_TRUE(LiesIn("taro1_2", 1, 2));
    EXPECT_TRUE(LiesIn("taro2_1", 2, 1));
    EXPECT_EQ(Widget("taro1_2").GetInt("zOrder"), 40);
    EXPECT_FALSE(Widget("light").IsShown());

    // The last exchange wins at once, while the cards still turn.
    const auto pairs = Pairs();
    // Pair 0 was exchanged above and the last pair is left out, so this plays indexes 1 to 4. The
    // last pair is clicked without Exchange(), whose wait would hide that the win comes before the
    // cards land.
    for (size_t pair = 1; pair + 1 < pairs.size(); ++pair)
        Exchange(player, pairs[pair].first, pairs[pair].second);
    player.Click(pairs.back().first);
    player.Click(pairs.back().second);
    EXPECT_EQ(ProgressOf(Screen_2_10G1), 1);
    EXPECT_TRUE(kEndGame.IsPlaying());
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_FALSE(LiesIn("taro3_4", 3, 4));
    player.Wait(kTurn);
    EXPECT_TRUE(LiesIn("taro3_4", 3, 4));
    EXPECT_EQ(Table(), kSolvedTable);
    // The arrow shows that the cards no longer answer once the table is solved.
    EXPECT_EQ(player.CursorOver("taro1_1"), CursorKind::Arrow);

    player.Settle();
    EXPECT_TRUE(player.Hints("puzzle2_02", kSpent));
    EXPECT_TRUE(player.HasWork(Screen_2_10G1));
    player.Do("puzzle2_02");
    EXPECT_TRUE(Has("inventory_puzzle2_02"));
    EXPECT_FALSE(player.HasWork(Screen_2_10G1));
    // The charge goes even with nothing to show.
    EXPECT_TRUE(player.Hints("", kSpent));
    // Taking the fragment does not leave the scene at once; the return to Screen_2_10 follows by
    // itself a little later.
    EXPECT_EQ(GetCurrentState(), Screen_2_10G1);
    player.WaitFor(Screen_2_10);
}

TEST(Screen_2_10G1, ACardExchangedWithItselfStaysAndTheRightButtonDropsTheSelection)
{
    ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
    player.Click("taro1_3");
    player.Click("taro1_3");
    player.Wait(300);
    EXPECT_FALSE(Widget("light").IsShown());
    EXPECT_TRUE(LiesIn("taro1_3", 3, 1));
    player.Click("taro2_4"); // ignored while the card turns with itself
    player.Wait(kTurn);
    EXPECT_FALSE(Widget("light").IsShown());
    EXPECT_EQ(Table(), kStartTable);

    player.Click("taro2_4");
    EXPECT_TRUE(Widget("light").IsShown());
    player.ClickAt({900, 300}, Button::Right);
    EXPECT_FALSE(Widget("light").IsShown());
    // This card lies in row 1, column 3, and the highlight moves to that row. Had the right button
    // left taro2_4 selected, this click would have exchanged the two instead of starting a new
    // selection.
    player.Click("taro3_1");
    EXPECT_EQ(Widget("light").GetFloat("Top"), kCellTop[0] - 10);
    player.Click("taro1_3");
    player.Wait(kTurn);
    EXPECT_EQ(Table().substr(0, 12), "11 21 13 41|");
}

TEST(Screen_2_10G1, ARestartKeepsTheTableAndTheWaitButNotTheSelection)
{
    ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
    // The saved table must differ from the start one, or the restart could not show that it was
    // kept. Here 14 and 41 trade the corners of the first row and the first column.
    Exchange(player, "taro1_4", "taro4_1");
    player.Click("taro2_3");
    player.LetTimePass(20);
    player.Restart();
    EXPECT_EQ(Table(), "11 21 31 14|12 22 32 42|13 23 33 43|41 24 34 44|");
    EXPECT_TRUE(LiesIn("taro1_4", 1, 4));
    EXPECT_FALSE(Widget("light").IsShown());
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 20);
    // The first 35 characters end just before the digits of the first cell's field, so this checks
    // that the skip wait is saved ahead of the table without listing all sixteen cells.
    EXPECT_EQ(player.SavedNames().substr(0, 35), "m_fSkipPassedTime m_TablePosToValue");
    // A card click selects anew.
    player.Click("taro2_3");
    EXPECT_TRUE(Widget("light").IsShown());

    // Nor is it kept on a return without a restart, and neither is a turn.
    player.GoBack(Screen_2_10);
    ScenePlayer::JumpTo(Screen_2_10G1);
    player.Settle();
    EXPECT_FALSE(Widget("light").IsShown());
    player.Click("taro2_3");
    EXPECT_TRUE(Widget("light").IsShown());
    player.Click("taro3_2");
    player.Wait(300);
    // Leaves 300 into the turn. As the table changed at the second click, the return must show the
    // cards in their new cells, back at the resting zOrder of 40, and accept clicks again.
    ScenePlayer::JumpTo(Screen_2_10);
    player.Settle();
    ScenePlayer::JumpTo(Screen_2_10G1);
    player.Settle();
    EXPECT_TRUE(LiesIn("taro2_3", 2, 3));
    EXPECT_EQ(Widget("taro2_3").GetInt("zOrder"), 40);
    player.Click("taro1_2");
    EXPECT_TRUE(Widget("light").IsShown());
}

TEST(Screen_2_10G1, ADamagedTableGivesTheStartOrWhenSolvedTheSolvedOne)
{
    const std::vector<std::vector<std::pair<std::string, std::string>>> damages = {
        {{"m_TablePosToValue00", "99"}}, // no card
        {{"m_TablePosToValue00", "-1"}}, // nor this
        {{"m_TablePosToValue00", "17"}}, // a card twice
        {{"m_TablePosToValue33", ""}},   // one missing
    };
    ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
    for (const auto& damage : damages) {
        // Moves the table away from the start first. Otherwise a load that merely kept the old
        // cells could not be told from one that put the start table back.
        Exchange(player, "taro1_2", "taro2_1");
        player.RestartWith(damage);
        EXPECT_EQ(Table(), kStartTable) << damage[0].first;
        EXPECT_TRUE(LiesIn("taro2_1", 1, 2));
        EXPECT_EQ(player.CursorOver("taro2_1"), CursorKind::Hand);
    }

    player.SkipPuzzle();
    // Two cards out of their place are no damage while the game runs, but it is solved.
    for (const auto& damage : {damages[0], {{"m_TablePosToValue01", "1"}, {"m_TablePosToValue10", "16"}}}) {
        player.RestartWith(damage);
        EXPECT_EQ(Table(), kSolvedTable) << damage[0].first;
        EXPECT_TRUE(LiesIn("taro2_1", 2, 1));
        EXPECT_EQ(player.CursorOver("taro2_1"), CursorKind::Arrow);
        EXPECT_TRUE(player.Hints("puzzle2_02", kSpent));
    }
}

TEST(Screen_2_10G1, TheSkipStopsATurnAndLeavesTheHighlight)
{
    {
        ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
        player.LetTimePass(uint32_t(THintManager::GetSkipRechargeTime()));
        player.Click("taro1_4");
        player.Click("taro4_1");
        player.Wait(300);
        // The skip comes while the two cards are in the air. They must stand in their cells at
        // once, without waiting for the turn to end.
        player.Click("GAMEMENU_hint_skip");
        EXPECT_EQ(ProgressOf(Screen_2_10G1), 1);
        EXPECT_EQ(Table(), kSolvedTable);
        EXPECT_TRUE(LiesIn("taro1_4", 1, 4));
        EXPECT_TRUE(LiesIn("taro4_1", 4, 1));
        EXPECT_EQ(Widget("taro1_4").GetInt("zOrder"), 40);
        // Waits past the time at which the turn would have ended, to show that nothing of it moves
        // the card again.
        player.Wait(kTurn);
        EXPECT_TRUE(LiesIn("taro1_4", 1, 4));
        EXPECT_TRUE(player.Hints("puzzle2_02", kSpent));
    }
    {
        ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
        player.Click("taro2_3");
        player.SkipPuzzle();
        EXPECT_TRUE(Widget("light").IsShown());
        // The card taro2_3 was picked in row 3, column 2. The highlight stays over that cell
        // although the skip has moved the card home to column 3, and the right button still puts
        // it out.
        EXPECT_EQ(Widget("light").GetFloat("Left"), kCellLeft[1] - 10);
        player.ClickAt({900, 500}, Button::Right);
        EXPECT_FALSE(Widget("light").IsShown());
    }
    {
        // Ready, and left again so soon after a restart that the game clock is short of the wait.
        ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
        player.LetTimePass(uint32_t(THintManager::GetSkipRechargeTime()));
        player.GoBack(Screen_2_10);
        player.Restart();
        ScenePlayer::JumpTo(Screen_2_10G1);
        player.Settle();
        // A precondition of the case: the clock has started again and reads less than the full
        // wait. The skip can then be ready only through the elapsed time carried over in the save,
        // here across two restarts.
        ASSERT_LT(hxGetTime(), THintManager::GetSkipRechargeTime());
        player.GoBack(Screen_2_10);
        player.Restart();
        ScenePlayer::JumpTo(Screen_2_10G1);
        player.Settle();
        player.Click("GAMEMENU_hint_skip");
        EXPECT_EQ(ProgressOf(Screen_2_10G1), 1);
    }
}

TEST(Screen_2_10G1, AReturnCutShortByLeavingIsNotDueOnTheNextVisit)
{
    ScenePlayer player(Screen_2_10G1, {.without = {Screen_2_10}});
    player.SkipPuzzle();
    player.Settle();
    player.Do("puzzle2_02");
    // Leaves by hand before the return started by taking the fragment comes due. If it stayed
    // pending, it would throw the player out during the wait below.
    player.Go("Target_Back", Screen_2_10);
    ScenePlayer::JumpTo(Screen_2_10G1);
    player.Settle();
    player.Wait(3000);
    EXPECT_EQ(GetCurrentState(), Screen_2_10G1);
}

} // namespace
} // namespace Testing
