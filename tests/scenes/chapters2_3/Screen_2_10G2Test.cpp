/*
 * Plays the sliding tiles of Screen_2_10G2 and then the book behind them. Board() reads the tiles'
 * places from the widgets and Movable() asks the cursor which of them can slide, so the two check
 * the picture and the rules separately. The win needs only the four middle tiles at home, while
 * the skip lays out the whole picture. After either one the slot appears, the book key goes into
 * it, the book opens, and the second key inside ends the scene's work. Further tests cover
 * restarts, damaged saves and an early departure.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "scenes/common/Scene.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// Two different keys whose names differ by one underscore: the first opens the book, the second
// lies inside it.
constexpr const char* kBookKey = "inventory_key_2_10g2";
constexpr const char* kDoorKey = "inventory_key2_10g2";
constexpr float kCellLeft[] = {414, 537, 654, 775};
constexpr float kCellTop[] = {128, 256, 366, 490};

// Home cells of the tiles to move, in order, counted from the start board. A move works only when
// its tile lies beside the hole, so the list cannot be reordered or entered midway. The hole
// starts in the upper right corner: 1-3 slides right into it, then 3-4 slides up into the cell
// that 1-3 left.
const std::vector<std::string_view> kSolution = {"1-3", "3-4", "2-3", "3-1", "2-2", "2-1", "3-1", "2-2",
                                                 "4-2", "4-1", "4-3", "3-3", "4-1", "4-3", "2-4", "3-2",
                                                 "1-2", "4-4", "3-3", "2-4", "3-2", "3-3"};

std::vector<std::string> TileNames()
{
    std::vector<std::string> names;
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            // There is no tile 1-1, as its place in the finished picture is the hole. Fifteen
            // names remain.
            if (row > 1 || column > 1)
                names.push_back("cell" + std::to_string(row) + "-" + std::to_string(column));
        }
    }
    return names;
}

void Slide(ScenePlayer& player, size_t from, size_t to)
{
    // Plays the moves from index from up to but not including to. The board must already stand as
    // the first from moves leave it.
    for (size_t move = from; move < to; ++move)
        player.Do("cell" + std::string(kSolution[move]));
}

// The tiles that the hand may move, by their home cells.
std::string Movable(ScenePlayer& player)
{
    // The result follows the order of TileNames(), by home cell, and not the order on the board.
    // With the hole in the upper right corner it is "1-3 1-4 ", though 1-4 lies in the second row.
    std::string tiles;
    for (const std::string& tile : TileNames()) {
        if (player.CursorOver(tile) == CursorKind::Hand)
            tiles += tile.substr(4) + " ";
    }
    return tiles;
}

// Row by row, the home of the tile in each cell ("--" for the hole), as the widgets show it.
std::string Board()
{
    std::string board;
    for (const float top : kCellTop) {
        for (const float left : kCellLeft) {
            std::string here = "--";
            for (const std::string& tile : TileNames()) {
                // Matches places exactly, so a tile still sliding is in no cell and its cell reads
                // "--". Characters 4 and 6 of "cell1-3" are the digits, which give "13".
                if (Widget(tile).GetFloat("Left") == left && Widget(tile).GetFloat("Top") == top)
                    here = tile.substr(4, 1) + tile.substr(6, 1);
            }
            board += here + (left == kCellLeft[3] ? "|" : " ");
        }
    }
    return board;
}

const std::string kStartBoard = "22 21 13 --|31 23 34 14|42 41 24 32|33 43 44 12|";
const std::string kPicture = "-- 12 13 14|21 22 23 24|31 32 33 34|41 42 43 44|";

TEST(Screen_2_10G2, OnlyTilesBesideTheHoleSlideAndABackAndForthChangesNothing)
{
    ScenePlayer player(Screen_2_10G2, {.without = {Screen_2_10}});
    EXPECT_EQ(Board(), kStartBoard);
    EXPECT_EQ(Movable(player), "1-3 1-4 ");
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(GetInGameMenu().GetFinalAction().starts_with("Change the puzzles so round"));
    player.Do("cell2-3"); // not beside the hole
    EXPECT_EQ(Board(), kStartBoard);

    player.Do("cell1-3");
    EXPECT_EQ(Board(), "22 21 -- 13|31 23 34 14|42 41 24 32|33 43 44 12|");
    EXPECT_EQ(Movable(player), "1-3 2-1 3-4 ");
    player.Do("cell1-3");
    EXPECT_EQ(Board(), kStartBoard);
    EXPECT_EQ(Movable(player), "1-3 1-4 ");

    // Into the middle, where four touch the hole; then a restart.
    Slide(player, 0, 2);
    // The hole is now in row 2, column 3, with 3-4 above it, 2-3 to the left, 1-4 to the right and
    // 2-4 below.
    EXPECT_EQ(Movable(player), "1-4 2-3 2-4 3-4 ");
    player.LetTimePass(20);
    player.Restart();
    EXPECT_EQ(Board(), "22 21 34 13|31 23 -- 14|42 41 24 32|33 43 44 12|");
    EXPECT_EQ(Movable(player), "1-4 2-3 2-4 3-4 ");
    // X is the column and Y the row, both from 0, so row 2, column 3 is saved as 2 and 1.
    EXPECT_EQ(FieldOf(Screen_2_10G2, "m_iZeroX"), 2);
    EXPECT_EQ(FieldOf(Screen_2_10G2, "m_iZeroY"), 1);
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 20);
    EXPECT_EQ(player.SavedNames().substr(0, 57), "m_fSkipPassedTime m_bKeyUsed m_iZeroX m_iZeroY m_iXY2Widg");
}

TEST(Screen_2_10G2, TheRingInTheMiddleShowsTheSlotAndTheKeysOpenTheBook)
{
    ScenePlayer player(Screen_2_10G2, {.items = {kBookKey}, .without = {Screen_2_10}});
    Slide(player, 0, kSolution.size());
    EXPECT_EQ(ProgressOf(Screen_2_10G2), 1);
    // The win does not ask for the whole picture: 22 23 and 32 33 are at home in the middle, while
    // of the outer tiles only 44 is.
    EXPECT_EQ(Board(), "21 31 34 13|42 22 23 14|43 32 33 12|41 24 -- 44|");
    EXPECT_EQ(Movable(player), "");
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_TRUE(Widget("Target_use_key_2_10g2").IsShown());

    player.Do("Target_use_key_2_10g2");
    EXPECT_TRUE(player.Says("I need a key to open the book..."));
    EXPECT_TRUE(player.Hints("Target_use_key_2_10g2", kSpent));
    EXPECT_TRUE(player.HasWork(Screen_2_10G2));
    player.Apply(kBookKey, "Target_use_key_2_10g2");
    EXPECT_FALSE(Has(kBookKey));
    EXPECT_TRUE(HasTask("task_loc2_11"));
    EXPECT_TRUE(FlagOf(Screen_2_10G2, "m_bKeyUsed"));
    EXPECT_TRUE(player.Hints("book", kSpent));

    player.Restart();
    // The used key survives the restart: the hint goes straight to the book and not back to the
    // slot.
    EXPECT_TRUE(player.Hints("book", kSpent));
    player.Do("book");
    EXPECT_EQ(ProgressOf(Screen_2_10G2), 2);
    EXPECT_TRUE(player.Hints("key2", kSpent));
    EXPECT_TRUE(player.HasWork(Screen_2_10G2));
    player.Do("key2");
    EXPECT_TRUE(Has(kDoorKey));
    // Taking the door key must not hand back the book key with the similar name.
    EXPECT_FALSE(Has(kBookKey));
    EXPECT_FALSE(player.HasWork(Screen_2_10G2));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    EXPECT_EQ(GetCurrentState(), Screen_2_10G2);
    player.WaitFor(Screen_2_10);
}

TEST(Screen_2_10G2, WithTheSlotShownTheBookWaitsForItsKey)
{
    ScenePlayer player(Screen_2_10G2, {.items = {kDoorKey}, .without = {Screen_2_10}});
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(Board(), kPicture);
    EXPECT_TRUE(Widget("Target_use_key_2_10g2").IsShown());
    EXPECT_EQ(Movable(player), "");
    // Without the key there is nothing to do; the entry of the room goes until the key is found.
    EXPECT_FALSE(player.HasWork(Screen_2_10G2));
    // The hint that sends the player out costs no charge, unlike those that point at something to
    // do here.
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    EXPECT_FALSE(FindScene(Screen_2_10G2)->CanGoBack());

    // The key that lies in the book is another key, though its name differs by a stroke; the slot says nothing to it.
    player.Apply(kDoorKey, "Target_use_key_2_10g2");
    EXPECT_FALSE(player.Says("I need a key to open the book..."));
    EXPECT_TRUE(Has(kDoorKey));
    EXPECT_FALSE(FlagOf(Screen_2_10G2, "m_bKeyUsed"));
    EXPECT_FALSE(player.CanClick("book"));
}

TEST(Screen_2_10G2, ADamagedBoardGivesTheStartOrOnceSolvedThePicture)
{
    const std::vector<std::vector<std::pair<std::string, std::string>>> damages = {
        {{"m_iXY2Widget00", "99"}},                // no tile
        {{"m_iXY2Widget00", "17"}},                // the tile that the picture lacks
        {{"m_iXY2Widget01", "34"}},                // a tile twice
        {{"m_iXY2Widget33", ""}},                  // one missing
        {{"m_iZeroX", "0"}},                       // the hole elsewhere
        {{"m_iZeroX", "-5"}, {"m_iZeroY", "900"}}, // and off the board
    };
    ScenePlayer player(Screen_2_10G2, {.without = {Screen_2_10}});
    for (const auto& damage : damages) {
        // One slide first, so that the board and the hole differ from the start and the fallback
        // can be seen. It leaves the hole at column 2 from 0, which makes the saved 0 below
        // disagree with the tiles.
        player.Do("cell1-3");
        player.RestartWith(damage);
        EXPECT_EQ(Board(), kStartBoard) << damage[0].first;
        EXPECT_EQ(Movable(player), "1-3 1-4 ") << damage[0].first;
    }

    player.SkipPuzzle();
    // The middle broken up, though the tiles are all there.
    for (const auto& damage : {damages[0], {{"m_iXY2Widget11", "18"}, {"m_iXY2Widget10", "34"}}}) {
        player.RestartWith(damage);
        EXPECT_EQ(Board(), kPicture) << damage[0].first;
        EXPECT_EQ(Movable(player), "");
        EXPECT_EQ(ProgressOf(Screen_2_10G2), 1);
    }
}

TEST(Screen_2_10G2, AReturnCutShortByLeavingIsNotDueOnTheNextVisit)
{
    ScenePlayer player(Screen_2_10G2, {.items = {kBookKey}, .without = {Screen_2_10}});
    player.SkipPuzzle();
    player.Settle();
    player.Apply(kBookKey, "Target_use_key_2_10g2");
    player.Do({"book", "key2"});
    // Goes back by hand before the return that taking the key has started, so that the wait below
    // would reveal one left pending.
    player.Go("Target_Back", Screen_2_10);
    ScenePlayer::JumpTo(Screen_2_10G2);
    player.Settle();
    player.Wait(3000);
    EXPECT_EQ(GetCurrentState(), Screen_2_10G2);
}

} // namespace
} // namespace Testing
