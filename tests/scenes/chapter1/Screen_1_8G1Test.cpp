/*
 * Plays the skull puzzle through its widgets and its saved fields and checks that the two agree.
 * The position is read from the scene's fields into a SkullMatrix, which serves as the model: a
 * test makes the expected swap on it, then compares codes and widget positions. Saved attributes
 * run the other way, from a model into the scene by a restart, which gives a test a known board
 * instead of a shuffled one. Clicks select pieces only once the three skulls are set.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "scenes/chapter1/SkullMatrix.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

using Cell = SkullMatrix::Cell;
using Attributes = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kOldMansSkull = "inventory_skull_g1_11";
constexpr std::string_view kGuardsSkull = "inventory_skull2_1_13";
constexpr std::string_view kTrophySkull = "inventory_skull1_06h1";

// Column first, both counted from 0, so {3, 4} gives "m_iMatrix34". ReadBoard and SavedAs both
// name fields through this, which keeps reading and writing in step.
std::string MatrixName(Cell cell)
{
    return "m_iMatrix" + std::to_string(cell.x) + std::to_string(cell.y);
}

// Named by its home, row first.
std::string WidgetOf(int piece)
{
    // The tens of a code are the home column and the units the home row, both counted from 1: 32
    // gives "skull_2_3".
    return "skull_" + std::to_string(piece % 10) + "_" + std::to_string(piece / 10);
}

SkullMatrix ReadBoard()
{
    SkullMatrix::Codes codes{};
    for (int index = 0; index < SkullMatrix::kCellCount; ++index)
        codes[index] = FieldOf(Screen_1_8G1, MatrixName({index / SkullMatrix::kSide, index % SkullMatrix::kSide}));
    SkullMatrix board;
    // Refused codes leave the new board in its solved order, and the test runs on, so later
    // failures may only follow from this one.
    EXPECT_TRUE(board.Arrange(codes)) << "the scene holds no board";
    return board;
}

hxVec2 PlaceOf(Cell cell)
{
    // {3, 3} gives (471, 302). Whole numbers of this size are exact in a float, which lets
    // ShowsBoard compare positions without a tolerance.
    return {294 + 59 * float(cell.x), 122 + 60 * float(cell.y)};
}

// Every skull stands where the scene's board has it.
testing::AssertionResult ShowsBoard(const SkullMatrix& board)
{
    for (int index = 0; index < SkullMatrix::kCellCount; ++index) {
        const Cell cell{index / SkullMatrix::kSide, index % SkullMatrix::kSide};
        const std::string skull = WidgetOf(board.At(cell));
        if (Widget(skull).GetPosition() != PlaceOf(cell))
            return testing::AssertionFailure() << skull << " is not in column " << cell.x << ", row " << cell.y;
    }
    return testing::AssertionSuccess();
}

void ClickCell(ScenePlayer& player, Cell cell)
{
    // A widget belongs to a piece and not to a cell, so the board is read anew for each click. A
    // name kept from before a swap would click the piece in its new cell.
    player.Click(WidgetOf(ReadBoard().At(cell)));
}

// The frame lies a little to the left of and below the selected skull.
std::optional<Cell> FramedCell()
{
    if (!Widget("ramka").IsShown())
        return std::nullopt;
    const hxVec2 frame = Widget("ramka").GetPosition();
    // PlaceOf turned round, with the origin 9 to the left and 6 down. A frame at (462, 308) gives
    // 177 / 59 = 3 and 180 / 60 = 3, the cell {3, 3}.
    return Cell{int(frame.x - 285) / 59, int(frame.y - 128) / 60};
}

Attributes SavedAs(const SkullMatrix& board)
{
    Attributes attributes;
    for (int index = 0; index < SkullMatrix::kCellCount; ++index) {
        const Cell cell{index / SkullMatrix::kSide, index % SkullMatrix::kSide};
        attributes.emplace_back(MatrixName(cell), std::to_string(board.At(cell)));
    }
    return attributes;
}

void SetSkulls(ScenePlayer& player)
{
    for (const std::string_view skull : {kOldMansSkull, kGuardsSkull, kTrophySkull})
        player.Apply(skull, "Target_Skull");
}

// Two green skulls out of place, each a move away from home.
SkullMatrix NearlySolved()
{
    SkullMatrix board;
    // The centre spans columns and rows 2 to 5, so {2, 6} lies just below it and {6, 2} just to
    // its right. Both pairs must be swapped back before the board is solved.
    board.Swap({2, 5}, {2, 6});
    board.Swap({5, 2}, {6, 2});
    return board;
}

TEST(Screen_1_8G1, ThreeSkullsCompleteTheShuffledBoardAndTheSkipSolvesIt)
{
    // No items are listed: the three skulls come with isTester.
    ScenePlayer player(Screen_1_8G1, {.without = {Screen_1_8}, .isTester = true});
    EXPECT_TRUE(Has(kOldMansSkull) && Has(kGuardsSkull) && Has(kTrophySkull));
    EXPECT_TRUE(HasTask("task_loc1_skulls_p1"));
    const SkullMatrix shuffled = ReadBoard();
    EXPECT_FALSE(shuffled.IsSolved());
    EXPECT_TRUE(ShowsBoard(shuffled));
    // The shuffle passes these cells by. They hold their home pieces, hidden until a skull is
    // applied.
    for (const Cell cell : SkullMatrix::kSkullCells) {
        EXPECT_EQ(shuffled.At(cell), SkullMatrix::CodeOf(cell));
        EXPECT_FALSE(Widget(WidgetOf(shuffled.At(cell))).IsShown());
    }
    EXPECT_TRUE(player.Hints("Target_Skull", kFree));
    EXPECT_TRUE(player.HasWork(Screen_1_8G1));
    EXPECT_FALSE(GetHintManager().IsSkipMode());

    player.Do({"skull_4_4", "Target_Skull"});
    // With skulls still missing, a click on a piece must not select it.
    EXPECT_FALSE(FramedCell());
    EXPECT_TRUE(player.Says("It seems something is missing here..."));

    // The old man's skull is the yellow one of the third cell; the others fill the first two in turn.
    player.Apply(kOldMansSkull, "Target_Skull");
    EXPECT_TRUE(FlagOf(Screen_1_8G1, "m_bCSkullSet"));
    EXPECT_TRUE(Widget("skull_2_3").IsShown());
    player.Apply(kGuardsSkull, "Target_Skull");
    EXPECT_TRUE(FlagOf(Screen_1_8G1, "m_bASkullSet"));
    EXPECT_FALSE(FlagOf(Screen_1_8G1, "m_bBSkullSet"));
    player.Apply(kTrophySkull, "Target_Skull");
    EXPECT_TRUE(Widget("skull_2_1").IsShown() && Widget("skull_2_2").IsShown());
    EXPECT_FALSE(Widget("Target_Skull").IsShown());
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(GetInGameMenu().GetFinalAction().starts_with("Green skulls must be set"));
    EXPECT_EQ(player.CursorOver("skull_4_4"), CursorKind::Hand);
    EXPECT_TRUE(player.Hints("Target_Back", kFree));
    EXPECT_TRUE(player.HasWork(Screen_1_8G1));

    // Selected before the skip, so that there is a selection for it to leave alone.
    ClickCell(player, {6, 6});
    player.SkipPuzzle();
    player.Wait(100);
    // This asks for more than a solved board: green skulls may lie in the centre in any order, but
    // the skip must bring each piece to its home cell.
    EXPECT_TRUE(ShowsBoard(SkullMatrix()));
    EXPECT_EQ(FramedCell(), (Cell{6, 6})) << "the skip leaves the selection";
    EXPECT_TRUE(FlagOf(Screen_1_8G1, "m_bDone"));
    EXPECT_TRUE(HasTask("task_loc1_skulls_p2"));
    EXPECT_FALSE(player.HasWork(Screen_1_8G1));

    // The door goes on opening after a restart, and then leads back to the yard.
    player.Restart();
    player.WaitFor(Screen_1_8);
}

TEST(Screen_1_8G1, SkullsChangePlacesByTheColoursAndOpenTheDoor)
{
    ScenePlayer player(Screen_1_8G1,
                       {.items = {std::string(kOldMansSkull), std::string(kGuardsSkull), std::string(kTrophySkull)}});
    SetSkulls(player);
    player.RestartWith(SavedAs(NearlySolved()));
    SkullMatrix board = ReadBoard();
    // Fatal, because the cells clicked below make sense only on this board.
    ASSERT_EQ(board.GetCodes(), NearlySolved().GetCodes());
    EXPECT_TRUE(ShowsBoard(board));

    ClickCell(player, {3, 3});
    EXPECT_EQ(Widget("ramka").GetPosition(), (hxVec2{462, 308}));
    // A second click on the same cell counts as a swap with itself. It passes here because {3, 3}
    // is green among green ones, and the selection is dropped.
    ClickCell(player, {3, 3});
    EXPECT_FALSE(player.Hears(Sound::Fail)) << "with itself, beside its colour";
    EXPECT_FALSE(FramedCell());

    // Across a corner, two apart, neither touching its colour there, and alone with itself.
    for (const auto& [selected, clicked] : {std::pair{Cell{2, 4}, Cell{3, 5}},
                                            {Cell{2, 6}, Cell{2, 4}},
                                            {Cell{1, 2}, Cell{2, 2}},
                                            {Cell{0, 0}, Cell{0, 0}}}) {
        // The sound of the last refusal must have ended, or it would be taken for the answer to
        // this pair.
        player.WaitUntil("silence", [&player] { return !player.Hears(Sound::Fail); });
        ClickCell(player, selected);
        EXPECT_EQ(FramedCell(), selected);
        ClickCell(player, clicked);
        EXPECT_TRUE(player.Hears(Sound::Fail)) << selected.x << selected.y << " with " << clicked.x << clicked.y;
        // A refused swap still uses up the selection, so the next pair starts with a fresh first
        // click.
        EXPECT_FALSE(FramedCell());
        EXPECT_EQ(ReadBoard().GetCodes(), board.GetCodes());
    }

    ClickCell(player, {2, 6});
    ClickCell(player, {2, 5});
    // The same swap on the model gives the expected board. The green skull of {2, 5} is home
    // again, and one is still out at {6, 2}.
    board.Swap({2, 6}, {2, 5});
    EXPECT_EQ(ReadBoard().GetCodes(), board.GetCodes());
    EXPECT_TRUE(ShowsBoard(board));

    // A selection lasts over a restart.
    ClickCell(player, {6, 2});
    player.Restart();
    EXPECT_EQ(FramedCell(), (Cell{6, 2}));
    // The click before the restart was the first half of this swap, so a single click completes it
    // and solves the board.
    ClickCell(player, {5, 2});
    EXPECT_TRUE(ReadBoard().IsSolved());
    EXPECT_TRUE(FlagOf(Screen_1_8G1, "m_bDone"));
    EXPECT_TRUE(HasTask("task_loc1_skulls_p2"));
    EXPECT_NE(player.CursorOver("skull_4_4"), CursorKind::Hand);

    player.WaitFor(Screen_1_8);
    player.Go("target_minigame_1", Screen_2_1);
}

TEST(Screen_1_8G1, ADamagedSavedBoardIsShuffledAfresh)
{
    ScenePlayer player(Screen_1_8G1);
    const Attributes nearlySolved = SavedAs(NearlySolved());
    // Each with a selection off the board, which is dropped.
    const Attributes damages[] = {
        {{"m_iMatrix34", ""}, {"m_iSelectedX", "9"}, {"m_iSelectedY", "1"}},
        {{"m_iMatrix00", "19"}, {"m_iSelectedX", "1"}, {"m_iSelectedY", "-1"}},
        {{"m_iMatrix00", "90"}, {"m_iSelectedX", "3"}, {"m_iSelectedY", "0"}},
        {{"m_iMatrix77", "12"}, {"m_iSelectedX", "0"}, {"m_iSelectedY", "100"}},
    };
    // 19 and 90 hold a digit outside 1 to 8 and name no piece, while 12 is a real piece that
    // already stands elsewhere. A saved selection of 3, 0 must frame nothing, although the cells
    // themselves count from 0.
    for (const Attributes& damage : damages) {
        Attributes attributes = nearlySolved;
        // The damage follows the sound values, so its names occur twice, and the test relies on
        // the later value taking effect.
        attributes.insert(attributes.end(), damage.begin(), damage.end());
        player.RestartWith(attributes);
        const SkullMatrix board = ReadBoard();
        EXPECT_NE(board.GetCodes(), NearlySolved().GetCodes()) << damage[0].first << " " << damage[0].second;
        EXPECT_TRUE(ShowsBoard(board)) << damage[0].first << " " << damage[0].second;
        for (const Cell cell : SkullMatrix::kSkullCells)
            EXPECT_EQ(board.At(cell), SkullMatrix::CodeOf(cell));
        EXPECT_FALSE(FramedCell()) << damage[1].second << ", " << damage[2].second;
    }

    // The same attributes without the damage, which shows that the damage and not the restart
    // brought on the shuffle.
    player.RestartWith(nearlySolved);
    EXPECT_EQ(ReadBoard().GetCodes(), NearlySolved().GetCodes()) << "a sound board is kept";
}

} // namespace
} // namespace Testing
