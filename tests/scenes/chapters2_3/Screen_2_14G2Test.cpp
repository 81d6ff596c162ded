/*
 * Tests the picture puzzle: four fragments applied to Target_Blocker complete a board of three by
 * three pieces, which the player then exchanges in pairs. The phase is 0 while fragments are
 * wanting, 1 during the exchanges and 2 when the picture is whole, after which the scene leaves
 * for Screen_2_14. Cells reads the saved cell of each piece and Painted tells which pieces show,
 * so most tests come down to comparing short strings with kStart and kWhole.
 */
#include "framework/base/GameClock.h"
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// The first test picks fragments by index, so the order matters there: entry 2 is the one that
// paints p3-1.
const std::vector<std::string> kFragments = {"inventory_puzzle2_04_h1", "inventory_puzzle2_14_h1",
                                             "inventory_puzzle2_02", "inventory_puzzle2_02_girl"};

// Each pair brings its first piece home, and later pairs build on earlier ones. For example, p2-3
// goes from 00 to 02 in the first pair and reaches its home 21 in the fifth, because the fourth
// has moved p3-2 there.
constexpr std::pair<const char*, const char*> kSolution[] = {
    {"p1-1", "p2-3"}, {"p1-2", "p3-1"}, {"p1-3", "p2-1"}, {"p2-2", "p3-2"},
    {"p2-3", "p3-2"}, {"p3-1", "p3-2"}, {"p3-2", "p3-3"},
};

// The cells of the pieces, row by row, as "xy".
std::string Cells()
{
    std::string cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The digits name the piece by its home row and column, counted from 0, so p1-2 is
            // m_WidgetToPos01. Its value is where the piece lies now, X being the column and Y the
            // row: at home it reads "10".
            const std::string cell = "m_WidgetToPos" + std::to_string(row) + std::to_string(column);
            cells += std::to_string(FieldOf(Screen_2_14G2, cell + "_X"))
                     + std::to_string(FieldOf(Screen_2_14G2, cell + "_Y"));
            cells += row * 3 + column < 8 ? " " : "";
        }
    }
    return cells;
}

// The pieces that show, row by row.
std::string Painted()
{
    // A piece whose fragment is wanting has the colour 0x00000000, so the colour is compared here
    // and not IsShown.
    std::string painted;
    for (const char* piece : {"p1-1", "p1-2", "p1-3", "p2-1", "p2-2", "p2-3", "p3-1", "p3-2", "p3-3"})
        painted += Widget(piece).GetText("Color") != "0x00000000" ? "x" : ".";
    return painted;
}

// The first entry, 02, puts p1-1 in column 0 of the bottom row, while p2-3 lies in its home 00.
const std::string kStart = "02 22 01 20 21 00 10 11 12";
const std::string kWhole = "00 10 20 01 11 21 02 12 22";

void Exchange(ScenePlayer& player, const char* first, const char* second)
{
    player.Click(first);
    player.Click(second);
    // Clicks are not taken while the pieces turn, so without this wait the next exchange would be
    // lost.
    player.Wait(1100);
}

void SetFragments(ScenePlayer& player)
{
    for (const std::string& fragment : kFragments)
        player.Apply(fragment, "Target_Blocker");
}

TEST(Screen_2_14G2, FourFragmentsAndSevenExchangesMakeThePictureWhole)
{
    ScenePlayer player(Screen_2_14G2, {.items = kFragments, .without = {Screen_2_14}});
    EXPECT_TRUE(player.Hints("Target_Blocker", kSpent, "I could use puzzle fragment here..."));
    // The four dots are p1-1, p1-2, p3-1 and p3-3, the pieces that the fragments bring.
    EXPECT_EQ(Painted(), "..xxxx.x.");
    player.Apply(kFragments[2], "Target_Blocker");
    EXPECT_EQ(Painted(), "..xxxxxx.");
    EXPECT_EQ(ProgressOf(Screen_2_14G2), 0);
    EXPECT_TRUE(Widget("Target_Blocker").IsShown());
    // A restart between the fragments shows that the one already set is kept and need not be
    // applied again.
    player.Restart();
    EXPECT_TRUE(FlagOf(Screen_2_14G2, "m_bPuzzle202Set"));
    for (const std::string& fragment : {kFragments[0], kFragments[1], kFragments[3]})
        player.Apply(fragment, "Target_Blocker");
    EXPECT_EQ(ProgressOf(Screen_2_14G2), 1);
    EXPECT_FALSE(Widget("Target_Blocker").IsShown());
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.HasWork(Screen_2_14G2));
    EXPECT_EQ(Cells(), kStart);

    for (const auto& [first, second] : kSolution) {
        // The picture must not be whole before any of the seven exchanges, so the phase can change
        // only after the last.
        EXPECT_NE(Cells(), kWhole);
        Exchange(player, first, second);
    }
    EXPECT_EQ(Cells(), kWhole);
    EXPECT_EQ(ProgressOf(Screen_2_14G2), 2);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.WaitFor(Screen_2_14);
    EXPECT_FALSE(player.HasWork(Screen_2_14G2));
}

TEST(Screen_2_14G2, TheIvyAnswersAnEmptyHandAndSendsOtherThingsBack)
{
    ScenePlayer player(Screen_2_14G2, {.items = {"inventory_pliers1_11"}});
    player.Do("Target_Blocker");
    EXPECT_TRUE(player.Says("It seems something is hidden behind ivy..."));
    player.Apply("inventory_pliers1_11", "Target_Blocker");
    EXPECT_TRUE(Has("inventory_pliers1_11"));
    // With no fragment in hand there is nothing to do here: the hint sends the player back for
    // free, and the scene reports no work.
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    EXPECT_FALSE(player.HasWork(Screen_2_14G2));
}

TEST(Screen_2_14G2, APieceClickedAgainIsLetGoAndTheSelectionIsNotKept)
{
    ScenePlayer player(Screen_2_14G2, {.items = kFragments});
    SetFragments(player);
    player.Click("p2-2");
    EXPECT_TRUE(Widget("selection").IsShown());
    player.Click("p2-2");
    EXPECT_FALSE(Widget("selection").IsShown());

    // During the turn both pieces are above the rest, and clicks are not taken.
    player.Click("p1-1");
    player.Click("p2-3");
    EXPECT_EQ(Widget("p1-1").GetInt("zOrder"), 100);
    // The turn is still running, so this click must not select p3-3.
    player.Click("p3-3");
    EXPECT_FALSE(Widget("selection").IsShown());
    player.Wait(1100);
    EXPECT_EQ(Widget("p1-1").GetInt("zOrder"), 30);
    // Only the first and sixth entries differ from kStart: p1-1 and p2-3 have traded 02 and 00.
    // The same pair clicked in the other order undoes it.
    EXPECT_EQ(Cells(), "00 22 01 20 21 02 10 11 12");
    Exchange(player, "p2-3", "p1-1");
    EXPECT_EQ(Cells(), kStart);

    player.Click("p3-2");
    player.Restart();
    EXPECT_FALSE(Widget("selection").IsShown());
}

// The skip would put every piece home, and the running turn then traded two of them in the finished picture.
TEST(Screen_2_14G2, TheSkipStopsARunningExchange)
{
    ScenePlayer player(Screen_2_14G2, {.items = kFragments, .without = {Screen_2_14}});
    SetFragments(player);
    // The skip has to be charged before the exchange begins, so that its press falls into the
    // running turn.
    player.LetTimePass(90);
    player.Click("p1-1");
    player.Click("p2-3");
    player.Click("GAMEMENU_hint_skip");
    // Longer than the 1100 an exchange is given, so a turn that had not been stopped would have
    // made its trade by now.
    player.Wait(1500);
    EXPECT_EQ(ProgressOf(Screen_2_14G2), 2);
    EXPECT_EQ(Cells(), kWhole);
    player.WaitFor(Screen_2_14);
    EXPECT_EQ(Cells(), kWhole);
}

TEST(Screen_2_14G2, ASavedBoardThatIsNoArrangementIsReplaced)
{
    ScenePlayer player(Screen_2_14G2, {.items = kFragments});
    SetFragments(player);
    // The board must differ from kStart first, or the checks below could not tell a replaced board
    // from one left alone.
    Exchange(player, "p1-1", "p2-3");
    // The valid range is 0 to 2, so 3 and -1 fall outside. The value 2 is valid, but by then the
    // board is kStart again and p1-1 moves from 02 to 22, where p1-2 already lies: two pieces in
    // one cell.
    for (const auto& [cell, value] :
         {std::pair{"m_WidgetToPos00_X", "3"}, {"m_WidgetToPos12_Y", "-1"}, {"m_WidgetToPos00_X", "2"}}) {
        player.RestartWith({{cell, value}});
        EXPECT_EQ(Cells(), kStart) << cell << " " << value;
        // The widget must follow the replaced board too: p1-1 in column 0 and row 2 stands at y =
        // 71 + 181 * 2 = 433.
        EXPECT_EQ(Widget("p1-1").GetPosition(), hxVec2(240, 71 + 181 * 2));
    }
}

TEST(Screen_2_14G2, AnEntryWithThePictureWholeLeavesAtOnce)
{
    ScenePlayer player(Screen_2_14G2, {.items = kFragments, .without = {Screen_2_14}});
    SetFragments(player);
    for (const auto& [first, second] : kSolution)
        Exchange(player, first, second);
    ASSERT_EQ(ProgressOf(Screen_2_14G2), 2);
    // A damaged board of the whole picture is read as the whole picture, which the hub copies.
    player.RestartWith({{"m_WidgetToPos11_X", "7"}});
    EXPECT_EQ(Cells(), kWhole);
    player.WaitFor(Screen_2_14);
    // This restart happens in the hub, and the game must come back there and not in the finished
    // puzzle.
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_2_14);
}

// Once earned, the skip stays ready, though the clock of a fresh start is still short of the wait.
TEST(Screen_2_14G2, AnEarnedSkipStaysReadyAfterAFreshStart)
{
    ScenePlayer player(Screen_2_14G2, {.items = kFragments, .without = {Screen_2_14}});
    // The skip belongs to the exchanges, so the fragments go in before the time is let pass.
    SetFragments(player);
    player.LetTimePass(uint32_t(THintManager::GetSkipRechargeTime()));
    ASSERT_TRUE(GetHintManager().IsSkipReady());
    player.GoBack(Screen_2_14);
    player.Restart();
    ScenePlayer::JumpTo(Screen_2_14G2);
    player.Settle();
    ASSERT_LT(hxGetTime(), THintManager::GetSkipRechargeTime());
    EXPECT_TRUE(GetHintManager().IsSkipReady());
}

} // namespace
} // namespace Testing
