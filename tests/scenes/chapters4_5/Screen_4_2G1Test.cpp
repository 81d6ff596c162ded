/*
 * Plays the board Screen_4_2G1, where three knights and three dragons on two rows of four cells
 * have to change rows within seven moves. A move is two clicks; the board's cells and the counter
 * field change at once, while the piece and the counter's text follow when the travel is over, so
 * most checks wait first. Places are judged by comparing a piece's corner with its cell's corner,
 * and the board by its m_iCell fields. Other tests break moves off, damage the saved game or the
 * data, skip the puzzle, and search the transitions for the shortest solution.
 */
#include "framework/media/files/GroupFile.h"
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "scenes/chapters4_5/KnightsAndDragons.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ScenePlayer.h"
#include "tests/support/TempFolder.h"

#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <queue>

namespace Testing {
namespace {

using Board = KnightsAndDragons;

constexpr const char* kSign = "inventory_z_sacittarius";
constexpr TAnimationRef kOpen{"screen\\Screen4_2G1\\open.xml"};
// The time in milliseconds that a piece is on its way. Tests wait for a part of it to catch a
// piece between two cells, and for a little more to be sure that it has arrived.
constexpr uint32_t kTravel = 1000;

// The moves that swap the rows.
constexpr std::pair<const char*, const char*> kSolution[] = {
    {"B1", "A1"}, {"A2", "B1"}, {"B2", "A2"}, {"A3", "B2"}, {"B3", "A3"}, {"A4", "B3"}, {"A1", "A4"},
};

TPoint CornerOf(std::string_view widget)
{
    return {Widget(widget).GetInt("Left"), Widget(widget).GetInt("Top")};
}

// Each piece is as large as a cell, and stands exactly on it.
TPoint CellCorner(std::string_view cell)
{
    return CornerOf("puzzle2a_" + std::string(cell));
}

std::string Knight(int number)
{
    return "puzzle2a_knight_" + std::to_string(number);
}

std::string Dragon(int number)
{
    return "puzzle2a_dragon_" + std::to_string(number);
}

// The text on the screen, which lags behind m_iPuzzleCounter while a piece travels. Read the field
// to see the cost of a move at once.
std::string Counter()
{
    return Widget("puzzle2a_counter").GetText();
}

// The tests see a selection by the piece's colour alone, compared as text, so the spelling of the
// value matters.
bool IsSelected(std::string_view piece)
{
    return Widget(piece).GetText("Color") == "0xff0dff00";
}

// The two clicks, without waiting for the piece to arrive.
void StartMove(ScenePlayer& player, std::string_view from, std::string_view to)
{
    // The first click selects the piece on the cell, the second names the cell it should go to.
    player.Click("puzzle2a_" + std::string(from));
    player.Click("puzzle2a_" + std::string(to));
}

void Move(ScenePlayer& player, std::string_view from, std::string_view to)
{
    StartMove(player, from, to);
    // The extra 100 ms let the arrival be handled, which brings the counter's text up to date and
    // lets the cells answer again.
    player.Wait(kTravel + 100);
}

std::string CellName(int cell)
{
    // Cells are numbered row by row: cell 6 is row 6 / 4 = 1 and column 6 % 4 = 2, which is B3.
    return Board::NameOf({cell / Board::kColumns, cell % Board::kColumns});
}

// Keyed by cell name to make a failed comparison readable. The field's two digits are row and
// column, so A1 comes from m_iCell00 and B3 from m_iCell12.
std::map<std::string, int> SavedCells()
{
    std::map<std::string, int> cells;
    for (int cell = 0; cell < Board::kCellCount; ++cell)
        cells[CellName(cell)] = FieldOf(Screen_4_2G1, "m_iCell" + std::to_string(cell / 4) + std::to_string(cell % 4));
    return cells;
}

// 0 is an empty cell, 1 to 3 are the dragons and 11 to 13 the knights, so 11 in A1 means that
// knight 1 stands there.
const std::map<std::string, int> kStartCells = {{"A1", 0},  {"A2", 1},  {"A3", 2},  {"A4", 3},
                                                {"B1", 11}, {"B2", 12}, {"B3", 13}, {"B4", 0}};

// Knight n starts in Bn and dragon n in the A cell one further on, which leaves A1 and B4 empty.
void ExpectPiecesAtStart()
{
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(CornerOf(Knight(number)), CellCorner("B" + std::to_string(number))) << number;
        EXPECT_EQ(CornerOf(Dragon(number)), CellCorner("A" + std::to_string(number + 1))) << number;
    }
}

TEST(Screen_4_2G1, SevenMovesSwapTheRowsAndOpenTheDoorOnTheSign)
{
    ScenePlayer player(Screen_4_2G1);
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "Change places knights with dragons by 7 steps.");
    EXPECT_EQ(Counter(), "7");
    EXPECT_EQ(player.CursorOver("puzzle2a_A1"), CursorKind::Hand);
    EXPECT_EQ(player.CursorOver("Target_Back"), CursorKind::GoBack);
    // The sign is on the screen's far side of the puzzle: it cannot be clicked before the board is
    // solved, and until then the hint merely leads back out, free of charge.
    EXPECT_FALSE(player.CanClick("puzzle2a_z_sacittarius"));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    ExpectPiecesAtStart();

    // The move costs at once, and the counter says so once the knight has arrived.
    StartMove(player, "B1", "A1");
    EXPECT_EQ(FieldOf(Screen_4_2G1, "m_iPuzzleCounter"), 6);
    EXPECT_EQ(Counter(), "7");
    player.Wait(kTravel / 2);
    EXPECT_NE(CornerOf(Knight(1)), CellCorner("B1"));
    EXPECT_NE(CornerOf(Knight(1)), CellCorner("A1"));
    player.Wait(kTravel / 2 + 100);
    EXPECT_EQ(Counter(), "6");
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("A1"));

    // The first move has been made above in two halves, so the loop starts with the second.
    for (const auto& [from, to] : std::span(kSolution).subspan(1)) {
        // Checked before the move, so a board that counted as solved too early would be caught,
        // and the message names the move's first cell.
        EXPECT_EQ(ProgressOf(Screen_4_2G1), 0) << from;
        Move(player, from, to);
    }
    EXPECT_EQ(ProgressOf(Screen_4_2G1), 1);
    EXPECT_TRUE(HasTask("task_loc4_basement_p1"));
    EXPECT_TRUE(kOpen.IsPlaying());
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_EQ(FieldOf(Screen_4_2G1, "m_iPuzzleCounter"), 0);
    // The dragons end in order, but knight 1 went ahead into A1 and left it last for A4, so the
    // knights stand as 2, 3, 1 from A2 to A4. That is solved too: the rows count, not the order in
    // them.
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(CornerOf(Dragon(number)), CellCorner("B" + std::to_string(number))) << number;
        EXPECT_EQ(CornerOf(Knight(number)), CellCorner(number == 1 ? "A4" : "A" + std::to_string(number))) << number;
    }
    // The cells no longer answer.
    EXPECT_EQ(player.CursorOver("puzzle2a_B1"), CursorKind::Arrow);
    player.Click("puzzle2a_B1");
    player.Click("puzzle2a_A1");
    player.Wait(kTravel);
    EXPECT_EQ(CornerOf(Dragon(1)), CellCorner("B1"));
    player.Do("target_prompt");
    EXPECT_TRUE(player.Says("A-ha! It means that instead of skulls"));
    EXPECT_EQ(player.SavedNames(),
              "m_iPuzzleCounter m_iCell00 m_iCell01 m_iCell02 m_iCell03 m_iCell10 m_iCell11 "
              "m_iCell12 m_iCell13 m_fSkipPassedTime knight_1X knight_1Y knight_2X knight_2Y "
              "knight_3X knight_3Y dragon_1X dragon_1Y dragon_2X dragon_2Y dragon_3X dragon_3Y open");

    player.Settle();
    EXPECT_TRUE(player.HasWork(Screen_4_2G1));
    // From here on there is something to take, so the hint now spends its charge, until the sign
    // is in the inventory and the hint leads out again.
    EXPECT_TRUE(player.Hints("puzzle2a_z_sacittarius", kSpent));
    player.Do("puzzle2a_z_sacittarius");
    EXPECT_TRUE(Has(kSign));
    EXPECT_EQ(ProgressOf(Screen_4_2G1), 2);
    EXPECT_FALSE(player.HasWork(Screen_4_2G1));
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    // Taking the sign does not leave at once; the scene goes back by itself after a while, without
    // a click.
    EXPECT_EQ(GetCurrentState(), Screen_4_2G1);
    player.WaitFor(Screen_4_2);
}

TEST(Screen_4_2G1, ASelectionCanChangeAndAMoveWithoutATransitionIsRefused)
{
    ScenePlayer player(Screen_4_2G1, {.difficulty = Difficulty::Professional});
    player.Do("puzzle2a_A1"); // empty, with nothing selected
    player.Do("puzzle2a_B1");
    EXPECT_TRUE(IsSelected(Knight(1)));
    player.Do("puzzle2a_B2");
    EXPECT_FALSE(IsSelected(Knight(1)));
    EXPECT_TRUE(IsSelected(Knight(2)));
    // A second click on the selected piece keeps it selected instead of letting it go.
    player.Do("puzzle2a_B2");
    EXPECT_TRUE(IsSelected(Knight(2)));

    // No way leads from B2 to A1: the knight stays, and so does the counter.
    player.Do("puzzle2a_A1");
    player.Wait(kTravel);
    // A refused move also ends the selection, so the piece has to be clicked again before the next
    // try.
    EXPECT_FALSE(IsSelected(Knight(2)));
    EXPECT_EQ(CornerOf(Knight(2)), CellCorner("B2"));
    EXPECT_EQ(FieldOf(Screen_4_2G1, "m_iPuzzleCounter"), 7);
    EXPECT_EQ(SavedCells(), kStartCells);

    // While a piece travels the cells do not answer.
    StartMove(player, "A4", "B4");
    // A4 has just been left, so if these two clicks were taken, they would select dragon 2 and
    // send it there.
    player.Click("puzzle2a_A3");
    player.Click("puzzle2a_A4");
    player.Wait(kTravel);
    EXPECT_FALSE(IsSelected(Dragon(2)));
    EXPECT_EQ(CornerOf(Dragon(2)), CellCorner("A3"));
    EXPECT_EQ(CornerOf(Dragon(3)), CellCorner("B4"));

    // A selection is not kept; the board, the counter and the places are.
    player.Do("puzzle2a_A3");
    player.Restart();
    EXPECT_FALSE(IsSelected(Dragon(2)));
    EXPECT_EQ(Counter(), "6");
    EXPECT_EQ(CornerOf(Dragon(3)), CellCorner("B4"));
    // Had the selection come back with the saved game, this click on the empty A4 would be the
    // second half of a move.
    player.Do("puzzle2a_A4");
    player.Wait(kTravel);
    EXPECT_EQ(CornerOf(Dragon(2)), CellCorner("A3"));
    // Going back costs a move like any other: the counter falls from 6 to 5 although the board is
    // at its start again.
    Move(player, "B4", "A4");
    EXPECT_EQ(Counter(), "5");
    EXPECT_EQ(SavedCells(), kStartCells);
}

TEST(Screen_4_2G1, WhenTheMovesRunOutTheBoardStartsAgain)
{
    ScenePlayer player(Screen_4_2G1);
    // Three times there and back: six moves bring the counter from 7 to 1 and leave knight 1 in B1
    // again, with nothing solved.
    for (int move = 0; move < 6; ++move)
        Move(player, move % 2 == 0 ? "B1" : "A1", move % 2 == 0 ? "A1" : "B1");
    EXPECT_EQ(Counter(), "1");
    // The seventh move uses up the last one without solving the board, so the pieces go back and
    // the counter reads 7 again, not 0.
    Move(player, "B1", "A1");
    EXPECT_EQ(Counter(), "7");
    EXPECT_EQ(FieldOf(Screen_4_2G1, "m_iPuzzleCounter"), 7);
    EXPECT_EQ(SavedCells(), kStartCells);
    ExpectPiecesAtStart();
    EXPECT_EQ(ProgressOf(Screen_4_2G1), 0);
    Move(player, "B1", "A1");
    EXPECT_EQ(Counter(), "6");
}

// A game saved while a piece travelled kept it between two cells, though the board had it in the new one.
TEST(Screen_4_2G1, AMoveThatIsCutShortEndsInItsNewCell)
{
    ScenePlayer player(Screen_4_2G1);
    StartMove(player, "B1", "A1");
    player.Wait(kTravel / 2);
    player.Restart();
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("A1"));
    EXPECT_EQ(SavedCells().at("A1"), 11);

    // This time the scene is left during the travel instead of the game being loaded again. The
    // two moves have cost two, hence the 5 below.
    StartMove(player, "A2", "B1");
    player.Wait(kTravel / 3);
    player.Go("Target_Back", Screen_4_2);
    player.Go("Target_Puzzle", Screen_4_2G1);
    EXPECT_EQ(CornerOf(Dragon(1)), CellCorner("B1"));
    EXPECT_EQ(Counter(), "5");

    // Updates far apart: the last one within the second falls short of the path's end.
    StartMove(player, "B2", "A2");
    // 800 ms in one step and 20 more leave the knight short of A2. The next step of 500 jumps past
    // the end at 1000, so no update falls near it, and the piece must still come to stand exactly
    // on its cell.
    player.Platform().GetClock().Advance(kTravel * 4 / 5);
    player.Wait(20);
    EXPECT_NE(CornerOf(Knight(2)), CellCorner("A2"));
    player.Platform().GetClock().Advance(kTravel / 2);
    player.Wait(20);
    EXPECT_EQ(CornerOf(Knight(2)), CellCorner("A2"));
}

TEST(Screen_4_2G1, ADamagedSavedBoardGivesTheStartAndAMissingPlaceLeavesThePiece)
{
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    const Attributes damaged[] = {
        {{"m_iCell00", "5"}},                       // no piece
        {{"m_iCell00", "12"}, {"m_iCell13", "12"}}, // one knight twice, another missing
        {{"m_iCell01", "0"}},                       // a dragon gone
        {{"m_iCell10", "-7"}, {"m_iCell00", "11"}},
    };
    for (const Attributes& attributes : damaged) {
        ScenePlayer player(Screen_4_2G1);
        // The move takes the board away from its start, so that a start found after loading comes
        // from the repair and not from the saved cells.
        Move(player, "B1", "A1");
        player.RestartWith(attributes);
        EXPECT_EQ(SavedCells(), kStartCells) << attributes[0].first;
        // The counter starts afresh with the board: the saved 6 belongs to a position that was
        // thrown away.
        EXPECT_EQ(Counter(), "7");
        ExpectPiecesAtStart();
        Move(player, "B1", "A1");
        EXPECT_EQ(CornerOf(Knight(1)), CellCorner("A1"));
    }

    ScenePlayer player(Screen_4_2G1);
    Move(player, "B1", "A1");
    // The cells are intact here and just two coordinates are left empty, so the board is kept.
    // Knight 1 takes its saved height of A1 but keeps the Left of B1 where it started; dragon 2
    // never moved, so nothing shows.
    player.RestartWith({{"knight_1X", ""}, {"dragon_2Y", ""}});
    EXPECT_EQ(CornerOf(Knight(1)), (TPoint{CellCorner("B1").x, CellCorner("A1").y}));
    EXPECT_EQ(CornerOf(Dragon(2)), CellCorner("A3"));
    EXPECT_EQ(SavedCells().at("A1"), 11);
    // A move sets both coordinates along its path, so the misplaced piece is in order again after
    // it.
    Move(player, "A1", "B1");
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("B1"));
}

// The program's data, file by file, without copying it.
void LinkFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // A folder is visited before what it holds, so the parent of a link exists by the time the
    // link is made.
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
        // Folders are made for real and files become links, so a test can replace a single file in
        // its own tree. The link's target is made absolute because a relative one would be looked
        // up from the folder of the link.
        if (entry.is_directory())
            std::filesystem::create_directories(target);
        else
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), target);
    }
}

// A transition whose data holds no path: the move counts, and the piece stays where it stood.
TEST(Screen_4_2G1, AMoveWithoutAPathLeavesThePieceInPlace)
{
    // Declared before the player, so it is destroyed after it and the data stays in place as long
    // as the game runs on it.
    const TempFolder data;
    LinkFolder(RunPath(""), data.Path());
    // The link has to go first: writing to the same name would follow it and change the program's
    // own file.
    std::filesystem::remove(data.Path("screen/screen4_2g1/trb1a1.xml"));
    data.Write("screen/screen4_2g1/trb1a1.xml",
               "<?xml version=\"1.0\"?>\n<AnimationContainer version=\"1\">\n  <TotalRange start=\"0\" "
               "end=\"20\"/>\n</AnimationContainer>\n");

    ScenePlayer player(Screen_4_2G1, {.programFolder = data.Path()});
    Move(player, "B1", "A1");
    EXPECT_EQ(Counter(), "6");
    EXPECT_EQ(SavedCells().at("A1"), 11);
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("B1"));
    player.Restart();
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("B1"));
    // The way back has its own file, which was left alone, so it runs its path and ends on B1,
    // where the piece already stood.
    Move(player, "A1", "B1");
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("B1"));
    EXPECT_EQ(SavedCells(), kStartCells);
}

TEST(Screen_4_2G1, TheSkipLeavesThePiecesWhereTheyStandAndFreesTheSign)
{
    ScenePlayer player(Screen_4_2G1);
    player.Do("target_prompt");
    EXPECT_TRUE(player.Says("A-ha! It means that instead of skulls"));
    Move(player, "B1", "A1");
    // Selects dragon 1, so that the check after the skip can see whether the selection was
    // touched.
    player.Do("puzzle2a_A2");
    player.SkipPuzzle();
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_4_2G1), 1);
    EXPECT_TRUE(HasTask("task_loc4_basement_p1"));
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("A1"));
    EXPECT_EQ(SavedCells().at("A1"), 11);
    EXPECT_TRUE(IsSelected(Dragon(1))); // nothing of the board changes, its colours neither

    // The counter no longer runs, but still tells what was left.
    player.Restart();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    EXPECT_EQ(CornerOf(Knight(1)), CellCorner("A1"));
    EXPECT_FALSE(IsSelected(Dragon(1)));
    EXPECT_EQ(Counter(), "6");
    // A2 still holds dragon 1, yet the cursor no longer offers it: a skipped board is as closed as
    // a solved one.
    EXPECT_EQ(player.CursorOver("puzzle2a_A2"), CursorKind::Arrow);
    EXPECT_TRUE(player.Hints("puzzle2a_z_sacittarius", kSpent));
    player.Do("puzzle2a_z_sacittarius");
    // Saved within the two seconds, the scene no longer leads back by itself.
    player.Restart();
    player.Wait(3000);
    // The way back is a matter of the running scene and is not saved, so after loading the player
    // has to click Target_Back.
    EXPECT_EQ(GetCurrentState(), Screen_4_2G1);
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    player.Go("Target_Back", Screen_4_2);
}

// The data must offer a way through in exactly the seven moves that the rules promise, and a way back for every move.
TEST(Screen_4_2G1, TheTransitionsAllowASolutionInSevenMovesAndNoFewer)
{
    ScenePlayer player(Screen_4_2G1);
    std::vector<std::pair<Board::Cell, Board::Cell>> moves;
    for (int from = 0; from < Board::kCellCount; ++from) {
        for (int to = 0; to < Board::kCellCount; ++to) {
            // A transition exists when there is a file named after its two cells, such as
            // trB1A1.xml for B1 to A1.
            const std::string name = "screen\\Screen4_2G1\\tr" + CellName(from) + CellName(to) + ".xml";
            if (GroupFileFind(name) >= 0) {
                moves.emplace_back(Board::Cell{from / 4, from % 4}, Board::Cell{to / 4, to % 4});
                EXPECT_GE(GroupFileFind("screen\\Screen4_2G1\\tr" + CellName(to) + CellName(from) + ".xml"), 0);
            }
        }
    }
    // Both directions are counted, so a new link between two cells adds two.
    EXPECT_EQ(moves.size(), 18u);

    // A breadth-first search over boards. The map holds the moves needed to reach a position and
    // also marks it as seen, so no position is queued twice.
    std::map<Board::Cells, int> distance{{Board::AtStart().GetCells(), 0}};
    std::queue<Board> open;
    open.push(Board::AtStart());
    std::optional<int> shortest;
    // Boards leave the queue in order of their distance, so the first solved one gives the
    // smallest number of moves and the search can stop.
    while (!open.empty() && !shortest) {
        const Board board = open.front();
        open.pop();
        if (board.IsSolved())
            shortest = distance[board.GetCells()];
        for (const auto& [from, to] : moves) {
            Board next = board;
            // The order matters: a move that the board refuses stops the condition before anything
            // is entered. A position reached before keeps its first, shorter distance, as emplace
            // does not overwrite.
            if (next.Move(from, to) && distance.emplace(next.GetCells(), distance[board.GetCells()] + 1).second)
                open.push(next);
        }
    }
    // If the queue ran empty without a solution the optional holds nothing, which does not equal 7
    // either.
    EXPECT_EQ(shortest, 7);
}

// A game saved in the room below with the board's skip mode on, as no way of playing should leave it, must not offer
// the board's skip there: it would solve the board from another room.
TEST(Screen_4_2G1, ASkipSavedWithTheRoomBelowDoesNotSolveTheBoardFromThere)
{
    ScenePlayer player(Screen_4_2);
    // Quitting writes the profile to disk, where it is changed by hand before the game is started
    // from it again.
    player.Quit();
    const std::string path = player.ProfilePath("Ann.xml");
    TiXmlDocument game;
    ASSERT_TRUE(game.LoadFile(path.c_str()));
    TiXmlElement* hints = game.RootElement()->FirstChildElement("HintManager");
    ASSERT_TRUE(hints);
    hints->SetAttribute("m_bSkipMode", 1);
    // The name ties the saved skip to the board's scene, although the game was saved in
    // Screen_4_2.
    hints->SetAttribute("m_CallBackName", "S402G1_SKIP");
    hints->SetAttribute("m_fSkipStartTime", 1000);
    game.SaveFile(path.c_str());

    player.StartSavedGame();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    player.Click("GAMEMENU_hint_skip");
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_4_2G1), 0);
}

} // namespace
} // namespace Testing
