/*
 * Checks a puzzle in Screen_1_5G1 where twelve pieces are laid on the cells of a comb. A missing
 * piece must be set before the board can be used; then each piece is picked up with one click and
 * dropped with another, and its cell is saved in m_iAnchor1 to m_iAnchor12. A solved board raises
 * the progress to 1 and offers two rewards, and taking both raises it to 2 and leads back to
 * Screen_1_5. Restarts with changed fields check which saved boards are accepted.
 */
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr const char* kMissingPiece = "inventory_honeycomb1_07z1";
const FieldValue kPieceSet{Screen_1_5G1, "m_bHoneyComb2Set", 1};

std::string Piece(int piece)
{
    return "game_honeycomb" + std::to_string(piece);
}

// Pieces 3 and 10 cover one cell, so their pictures are the size of a cell.
void DropOnCell(ScenePlayer& player, int piece, int cell, TPoint miss = {})
{
    // The first click picks the piece up and the second one, below, drops it.
    player.Click(Piece(piece));
    const hxVec2 corner = Widget("cell", cell).GetPosition();
    const TWidgetRef widget = Widget(Piece(piece));
    // A held piece hangs from the cursor by its PointerX and PointerY, so adding them to the
    // cell's corner puts the piece's own corner there. The miss then shifts the drop by that many
    // pixels.
    player.ClickAt(
        {int(corner.x + widget.GetFloat("PointerX")) + miss.x, int(corner.y + widget.GetFloat("PointerY")) + miss.y});
}

bool LiesOnCell(int piece, int cell)
{
    // Compares the two corners exactly, which fits pieces as large as a cell, such as 3 and 10.
    return Widget(Piece(piece)).GetPosition() == Widget("cell", cell).GetPosition();
}

std::string Anchors()
{
    std::string anchors;
    // Writes the anchors in the order of the pieces, 0 for a piece that is not laid. Each number
    // is followed by a space, so the expected strings end with one too.
    for (int piece = 1; piece <= 12; ++piece)
        anchors += std::to_string(FieldOf(Screen_1_5G1, "m_iAnchor" + std::to_string(piece))) + " ";
    return anchors;
}

TEST(Screen_1_5G1, TheMissingPieceOpensTheBoardAndThePiecesStayWhereTheyWereLaid)
{
    ScenePlayer player(Screen_1_5G1, {.items = {kMissingPiece}, .without = {Screen_1_5}});
    EXPECT_FALSE(Widget(Piece(2)).IsShown());
    EXPECT_FALSE(player.CanClick(Piece(10)));
    player.Do("Target_Blocker");
    EXPECT_TRUE(player.Says("It seems some honey comb parts are missing"));
    EXPECT_TRUE(player.Hints("Target_Blocker", kSpent, "I can place found missing part"));

    player.Apply(kMissingPiece, "Target_Blocker");
    EXPECT_TRUE(player.CanClick(Piece(2)));
    EXPECT_FALSE(player.CanClick("Target_Blocker"));
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_EQ(player.SavedNames(), "m_fSkipPassedTime m_bHoneyComb2Set m_bBottleTaken m_bLetterTaken m_bSpiderPlayed "
                                   "m_iAnchor1 m_iAnchor2 m_iAnchor3 m_iAnchor4 m_iAnchor5 m_iAnchor6 m_iAnchor7 "
                                   "m_iAnchor8 m_iAnchor9 m_iAnchor10 m_iAnchor11 m_iAnchor12 endgame");

    // Within 50 pixels a piece snaps to its cell; beyond, it is put aside at an edge.
    DropOnCell(player, 10, 13, {30, 40});
    EXPECT_TRUE(LiesOnCell(10, 13));
    // One pixel beyond the limit: the piece keeps anchor 0 and goes to the left or right edge, at
    // the height where it was dropped.
    DropOnCell(player, 3, 1, {0, -51});
    EXPECT_EQ(FieldOf(Screen_1_5G1, "m_iAnchor3"), 0);
    const hxVec2 aside = Widget(Piece(3)).GetPosition();
    EXPECT_TRUE(aside.x == 0 || aside.x == 800) << aside.x;
    EXPECT_EQ(aside.y, Widget("cell1").GetPosition().y - 51);
    // A wall that another piece already puts up.
    DropOnCell(player, 3, 12);
    // The drop hits cell 12 exactly, but piece 10 on cell 13 already has the shared wall, so piece
    // 3 is not laid.
    EXPECT_EQ(FieldOf(Screen_1_5G1, "m_iAnchor3"), 0);
    DropOnCell(player, 3, 1);
    // Reads as piece 3 on cell 1 and piece 10 on cell 13, with the other ten pieces not laid.
    EXPECT_EQ(Anchors(), "0 0 1 0 0 0 0 0 0 13 0 0 ");

    player.LetTimePass(20);
    player.Restart();
    EXPECT_TRUE(LiesOnCell(10, 13));
    EXPECT_TRUE(LiesOnCell(3, 1));
    EXPECT_TRUE(player.CanClick(Piece(2)));
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 20);
}

TEST(Screen_1_5G1, ADamagedBoardComesBackEmpty)
{
    ScenePlayer player(Screen_1_5G1, {.fields = {kPieceSet}, .without = {Screen_1_5}});
    // Taken before any damage, so the loop can tell that piece 1 returns to where it began.
    const hxVec2 home = Widget(Piece(1)).GetPosition();

    // Off the comb, beyond the cells, below the last row that it may reach, and doubling a wall of piece 10.
    for (const char* anchor : {"-1", "22", "16", "4"}) {
        // Only the place of piece 1 is bad, yet piece 10 is taken off its cell 5 as well: a board
        // is kept whole or not at all.
        player.RestartWith({{"m_iAnchor1", anchor}, {"m_iAnchor10", "5"}});
        EXPECT_EQ(Anchors(), "0 0 0 0 0 0 0 0 0 0 0 0 ") << anchor;
        EXPECT_EQ(Widget(Piece(1)).GetPosition(), home);
        EXPECT_TRUE(GetHintManager().IsSkipMode());
    }
    // The same cell 5 for piece 10 is kept here, which shows that the places of piece 1 caused the
    // refusals above.
    player.RestartWith({{"m_iAnchor1", "11"}, {"m_iAnchor10", "5"}});
    EXPECT_EQ(Anchors(), "11 0 0 0 0 0 0 0 0 5 0 0 ");

    // Solved, but the puzzle has not ended.
    player.RestartWith({{"m_iAnchor1", "11"},
                        {"m_iAnchor2", "19"},
                        {"m_iAnchor4", "10"},
                        {"m_iAnchor5", "2"},
                        {"m_iAnchor6", "15"},
                        {"m_iAnchor7", "6"},
                        {"m_iAnchor8", "13"},
                        {"m_iAnchor9", "7"},
                        {"m_iAnchor10", "13"},
                        {"m_iAnchor11", "2"},
                        {"m_iAnchor12", "7"}});
    EXPECT_EQ(Anchors(), "0 0 0 0 0 0 0 0 0 0 0 0 ");
}

TEST(Screen_1_5G1, ASolvedBoardTakesNoMoreClicksAndTheSecondRewardLeadsBack)
{
    // The two rewards can be taken in either order, so the whole ending is played once for each.
    for (const bool bottleFirst : {true, false}) {
        ScenePlayer player(Screen_1_5G1, {.fields = {kPieceSet}, .without = {Screen_1_5}});
        player.SkipPuzzle();
        player.Settle();
        // Skipping brings the progress to 1 and not 2, because the rewards still have to be taken.
        EXPECT_EQ(ProgressOf(Screen_1_5G1), 1);
        EXPECT_FALSE(GetHintManager().IsSkipMode());
        EXPECT_TRUE(player.Hints("game_bottle", kSpent));

        // Saved games from before the pieces were saved lack their places.
        std::initializer_list<std::pair<std::string, std::string>> withoutPlaces = {
            {"m_iAnchor1", ""}, {"m_iAnchor2", ""},  {"m_iAnchor3", ""},  {"m_iAnchor4", ""},
            {"m_iAnchor5", ""}, {"m_iAnchor6", ""},  {"m_iAnchor7", ""},  {"m_iAnchor8", ""},
            {"m_iAnchor9", ""}, {"m_iAnchor10", ""}, {"m_iAnchor11", ""}, {"m_iAnchor12", ""}};
        player.RestartWith(withoutPlaces);
        // A finished puzzle without saved places gets the solution filled in, in contrast to an
        // unfinished one, which starts empty. Some pieces share an anchor, such as 8 and 10 on
        // cell 13, so an occupied cell alone does not forbid a piece.
        EXPECT_EQ(Anchors(), "11 19 1 10 2 15 6 13 7 13 2 7 ");
        EXPECT_FALSE(GetHintManager().IsSkipMode());
        player.Do(Piece(10));
        EXPECT_EQ(HeldName(), "");

        player.Do(bottleFirst ? "game_bottle" : "game_letter");
        // The first reward must stay taken over the restart, or the second one could not complete
        // the pair.
        player.Restart();
        player.Do(bottleFirst ? "game_letter" : "game_bottle");
        // The line belongs to the letter, so it is heard at this point only when the letter is the
        // second reward. Otherwise it came before the restart.
        EXPECT_EQ(player.Says("This is a piece of Jason note!"), bottleFirst);
        EXPECT_EQ(ProgressOf(Screen_1_5G1), 2);
        EXPECT_TRUE(Has("inventory_bottle_1_05") && Has("inventory_note1_05g1"));
        EXPECT_TRUE(HasTask("task_loc1_bottle"));
        player.WaitFor(Screen_1_5);
        EXPECT_EQ(ProgressOf(Screen_1_5G1), 2);
    }
}

} // namespace
} // namespace Testing
