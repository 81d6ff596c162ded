/*
 * Plays the lock of Screen_1_7G1, which takes three symbols in any order and then becomes a
 * sliding puzzle on nine cells. Cells 0 to 7 run round the rim and cell 8 is the middle; a click
 * on a neighbour of the gap moves its symbol into the gap. The helpers turn fields and pictures
 * into short strings of digits, so a whole board compares in one line. Slide plays stretches of
 * one fixed solution, so a stretch must begin on the board where the one before it ended.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kSymbol1 = "inventory_symbol_chp1_cnt1";
constexpr const char* kSymbol2 = "inventory_symbol_chp1_cnt2";
constexpr const char* kSymbol3 = "inventory_symbol_chp1_cnt3";
const std::vector<FieldValue> kSymbolsSet{
    {Screen_1_7G1, "m_iCurState", 1}, {Screen_1_7G1, "m_bS1"}, {Screen_1_7G1, "m_bS3"}, {Screen_1_7G1, "m_bS6"}};

// The cells of the shortest way, whose first three bring symbol 2 to its place in cell 4.
constexpr int kSolution[] = {5, 4, 3, 8, 1, 2, 3, 8, 5, 6, 7, 0, 1, 8};
constexpr int kFirstMoves = 3;
const std::string kStart = "718254360";
const std::string kAfterFirstMoves = "718025364";

std::string Slot(int cell)
{
    return "z" + std::to_string(cell);
}

// Plays the moves from index from up to, but not including, index to.
void Slide(ScenePlayer& player, int from, int to)
{
    for (int move = from; move < to; ++move)
        player.Do(Slot(kSolution[move]));
}

// The symbols by cell, 0 for the gap.
std::string Board()
{
    std::string board;
    for (int cell = 0; cell < 9; ++cell)
        board += std::to_string(FieldOf(Screen_1_7G1, "m_iCode" + std::to_string(cell)));
    return board;
}

std::string Glowing()
{
    std::string cells;
    // Stops before cell 8, which has no highlight flag: in the solved board it holds the gap.
    for (int cell = 0; cell < 8; ++cell)
        cells += FlagOf(Screen_1_7G1, "m_bHighlighted" + std::to_string(cell)) ? std::to_string(cell) : "";
    return cells;
}

bool IsGlowSeen(int cell)
{
    // The flag behind Glowing and the picture are checked apart; this reads the opacity above the
    // low 24 bits of the colour, where 0 means unseen.
    return std::stoul(Widget("glow", cell).GetText("Color"), nullptr, 0) >> 24 != 0;
}

// The cells that offer their symbol to the hand.
std::string Movable(ScenePlayer& player)
{
    std::string cells;
    for (int cell = 0; cell < 9; ++cell) {
        // The cursor tells neighbours of the gap from the other cells. With the gap in cell 8 the
        // result is 1357, in cell 3 it is 248, and in corner 4 just 35.
        if (player.CanClick(Slot(cell)) && player.CursorOver(Slot(cell)) == CursorKind::Hand)
            cells += std::to_string(cell);
    }
    return cells;
}

// What the slots' pictures show, like Board.
std::string Pictures()
{
    // Only the length of the prefix is used, 21 characters, so its spelling is not compared. What
    // follows it in the image name is the symbol's digit.
    const size_t folder = std::string_view("Screen\\Screen1_07g1\\z").size();
    std::string board;
    for (int cell = 0; cell < 9; ++cell)
        board += Widget(Slot(cell)).IsShown() ? Widget(Slot(cell)).GetText("Image").substr(folder) : "0";
    return board;
}

TEST(Screen_1_7G1, TheThirdSymbolInAnyOrderTurnsTheLockIntoAPuzzle)
{
    ScenePlayer player(Screen_1_7G1, {.without = {Screen_1_7}, .isTester = true});
    EXPECT_TRUE(HasTask("task_loc1_gate_p1"));
    EXPECT_TRUE(player.Hints("Target_S", kSpent, "I need to set symbol here..."));
    player.Do("Target_S");
    EXPECT_TRUE(player.Says("Some symbols are still missing..."));

    player.Apply(kSymbol2, "Target_S");
    EXPECT_TRUE(Widget("z6").IsShown());
    EXPECT_FALSE(Widget("z1").IsShown() || Widget("z3").IsShown() || Widget("z8").IsShown());
    // Loading between two symbols checks that the first one set is kept.
    player.Restart();
    player.Apply(kSymbol3, "Target_S");
    EXPECT_TRUE(Widget("z6").IsShown() && Widget("z3").IsShown());
    EXPECT_EQ(ProgressOf(Screen_1_7G1), 0);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_TRUE(player.Hints("Target_S", kSpent, "I need to set symbol here..."));

    player.Apply(kSymbol1, "Target_S");
    EXPECT_EQ(ProgressOf(Screen_1_7G1), 1);
    EXPECT_TRUE(player.Items().empty());
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    // The wait for the skip starts with the third symbol, not with the entry into the scene, so
    // hardly any of it has passed.
    EXPECT_LT(GetHintManager().GetSkipElapsed(), 2);
    EXPECT_TRUE(GetInGameMenu().GetFinalAction().starts_with("I need to set all icons"));
    EXPECT_FALSE(player.CanClick("Target_S"));
    EXPECT_EQ(Pictures(), kStart);
    EXPECT_EQ(Movable(player), "1357");
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    EXPECT_TRUE(player.HasWork(Screen_1_7G1));
}

TEST(Screen_1_7G1, ASymbolGlowsInItsPlaceAndTheLastMoveOpensTheGates)
{
    ScenePlayer player(Screen_1_7G1, {.fields = kSymbolsSet, .without = {Screen_1_7}});
    Slide(player, 0, kFirstMoves);
    EXPECT_EQ(Board(), kAfterFirstMoves);
    EXPECT_EQ(Glowing(), "4");
    EXPECT_EQ(Movable(player), "248");

    // Out of its place and back.
    player.Do("z4");
    EXPECT_EQ(Glowing(), "");
    EXPECT_FALSE(IsGlowSeen(4));
    EXPECT_EQ(Movable(player), "35");
    player.Do("z3");
    EXPECT_EQ(Glowing(), "4");
    EXPECT_TRUE(IsGlowSeen(4));

    Slide(player, kFirstMoves, int(std::size(kSolution)) - 1);
    EXPECT_FALSE(FlagOf(Screen_1_7G1, "m_bDone"));
    // The last move is a Click, so the checks below still run before the gates have opened and the
    // scene changes.
    player.Click(Slot(kSolution[std::size(kSolution) - 1]));
    EXPECT_TRUE(FlagOf(Screen_1_7G1, "m_bDone"));
    EXPECT_EQ(Glowing(), "01234567");
    EXPECT_TRUE(GetHintManager().IsSkipMode()); // until the gates have opened
    EXPECT_TRUE(HasTask("task_loc1_gate_p2"));
    EXPECT_FALSE(player.HasWork(Screen_1_7G1));
    player.WaitFor(Screen_1_7);
}

TEST(Screen_1_7G1, ASkipLeavesTheGlowsAndAReloadOpensTheGatesAgain)
{
    ScenePlayer player(Screen_1_7G1, {.fields = kSymbolsSet, .without = {Screen_1_7}});
    Slide(player, 0, kFirstMoves);
    player.SkipPuzzle();
    EXPECT_TRUE(FlagOf(Screen_1_7G1, "m_bDone"));
    EXPECT_EQ(Board(), "854123670");
    EXPECT_EQ(Pictures(), "854123670");
    // The skip fills in the solved board but lights nothing: cell 4 glowed before it, and the
    // other cells stay dark although their symbols are now in place.
    EXPECT_EQ(Glowing(), "4");
    EXPECT_FALSE(GetHintManager().IsSkipMode());

    // Saved while the gates are opening, and loaded there.
    EXPECT_EQ(GetCurrentState(), Screen_1_7G1);
    player.Restart();
    player.WaitFor(Screen_1_7);
    EXPECT_TRUE(HasTask("task_loc1_gate_p2"));
}

TEST(Screen_1_7G1, ADamagedBoardIsReplacedByTheStart)
{
    ScenePlayer player(Screen_1_7G1, {.fields = kSymbolsSet});
    const auto expectStart = [&player](const char* damage) {
        EXPECT_EQ(Board(), kStart) << damage;
        EXPECT_EQ(Pictures(), kStart) << damage;
        EXPECT_EQ(Glowing(), "") << damage;
        EXPECT_FALSE(IsGlowSeen(4)) << damage;
        EXPECT_EQ(Movable(player), "1357") << damage;
        // Plays the first moves again, so that the next damage is done to 718025364 and not to the
        // start. It also shows that the restored board can be played.
        Slide(player, 0, kFirstMoves);
    };
    Slide(player, 0, kFirstMoves);
    player.RestartWith({{"m_iCode4", "9"}});
    expectStart("out of range");
    player.RestartWith({{"m_iCode4", "-1"}});
    expectStart("negative");
    player.RestartWith({{"m_iCode8", ""}});
    expectStart("two gaps");
    // Cells 0 and 1 hold 7 and 1 at this point. Exchanging them keeps every symbol present once
    // and the gap where it was, so a check of range and duplicates would pass; a single exchange
    // flips the parity, which no series of moves can do.
    player.RestartWith({{"m_iCode0", "1"}, {"m_iCode1", "7"}});
    expectStart("two symbols swapped, which no moves could solve");

    // A glow without its symbol is put out, and the board kept.
    player.RestartWith({{"m_bHighlighted0", "1"}});
    EXPECT_EQ(Board(), kAfterFirstMoves);
    EXPECT_EQ(Glowing(), "4");
}

TEST(Screen_1_7G1, ARestartKeepsTheBoardTheGlowsAndTheSkipWait)
{
    ScenePlayer player(Screen_1_7G1, {.fields = kSymbolsSet, .without = {Screen_1_7}});
    Slide(player, 0, kFirstMoves);
    player.LetTimePass(30);
    EXPECT_EQ(player.SavedNames(),
              "m_bDone m_iCode0 m_iCode1 m_iCode2 m_iCode3 m_iCode4 m_iCode5 m_iCode6 m_iCode7 m_iCode8 "
              "m_fSkipPassedTime m_bS1 m_bS3 m_bS6 m_bHighlighted0 m_bHighlighted1 m_bHighlighted2 m_bHighlighted3 "
              "m_bHighlighted4 m_bHighlighted5 m_bHighlighted6 m_bHighlighted7 bat zx0_end zx0_r zx1_end zx1_r "
              "zx2_end zx2_r zx3_end zx3_r zx4_end zx4_r zx5_end zx5_r zx6_end zx6_r zx7_end zx7_r");

    player.Restart();
    EXPECT_EQ(Board(), kAfterFirstMoves);
    EXPECT_EQ(Pictures(), kAfterFirstMoves);
    EXPECT_EQ(Glowing(), "4");
    EXPECT_TRUE(IsGlowSeen(4));
    EXPECT_FALSE(IsGlowSeen(3));
    EXPECT_EQ(Movable(player), "248");
    EXPECT_TRUE(GetInGameMenu().GetFinalAction().starts_with("I need to set all icons"));
    // The wait goes on, and the fade-in has taken a little more of it.
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 30);
    EXPECT_LT(GetHintManager().GetSkipElapsed(), 35);

    // Finishing the solution from index 3 shows that the loaded board is played on, not merely
    // displayed.
    Slide(player, kFirstMoves, int(std::size(kSolution)));
    EXPECT_TRUE(FlagOf(Screen_1_7G1, "m_bDone"));
}

} // namespace
} // namespace Testing
