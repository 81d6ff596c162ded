/*
 * Plays the tombstone puzzle Screen_3_5G1 by hand and by the skip. A piece is picked up with a
 * click, turned in steps and dropped, and it stays only if it is upright and near enough to its
 * place. The pieces, their places and the moves come from GraveyardMoves.h. Once the puzzle is
 * done, the scene leads back to Screen_3_5 by itself, and the tests also check what happens if the
 * player leaves before that or while the skip is still loading.
 */
#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/scenes/chapters2_3/GraveyardMoves.h"

namespace Testing {
namespace {

constexpr const TombstonePiece& kUpright = kTombstonePieces[2]; // 76 by 110
// Lies turned by 90 degrees at the start, so it has to be turned before it fits.
constexpr const TombstonePiece& kSideways = kTombstonePieces[0];

float TurnOf(const TombstonePiece& piece)
{
    return Widget(piece.name).GetFloat("Rotate");
}

TEST(Screen_3_5G1, APieceSnapsOnlyUprightAndCloserThanFifteenPixelsToItsPlace)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    EXPECT_TRUE(player.HasWork(Screen_3_5G1));
    EXPECT_EQ(TurnOf(kSideways), 90);

    player.Click(kUpright.name);
    // The limit is strict: exactly 15 pixels off is refused, 14 are accepted. An accepted piece
    // moves to its exact place and does not stay where it was dropped.
    DropAt(player, DropPoint(kUpright, {15, 0}));
    EXPECT_EQ(HeldName(), "");
    // The hand cursor marks a piece that is still loose. Once it is in place, the cursor over it
    // is no longer a hand.
    EXPECT_EQ(player.CursorOver(kUpright.name), CursorKind::Hand);
    player.Click(kUpright.name);
    DropAt(player, DropPoint(kUpright, {14, 0}));
    EXPECT_EQ(Widget(kUpright.name).GetPosition(), (hxVec2{101, 145}));
    EXPECT_NE(player.CursorOver(kUpright.name), CursorKind::Hand);

    // Turned a step too far, it flies back, and every loose piece lies as it was found.
    player.Click(kSideways.name);
    // A step adds 45 degrees. From 90, six steps reach 360, which is 0 and upright, while the
    // seventh goes on to 45.
    TurnCarriedPiece(player, 7);
    EXPECT_EQ(TurnOf(kSideways), 45);
    DropAt(player, DropPoint(kSideways));
    EXPECT_EQ(TurnOf(kSideways), 90);
    player.Click(kSideways.name);
    // Eight steps make a full circle, so the piece is back at 90. The six that follow bring it to
    // 0.
    TurnCarriedPiece(player, 8);
    EXPECT_EQ(TurnOf(kSideways), 90);
    TurnCarriedPiece(player, 6);
    DropAt(player, DropPoint(kSideways));
    EXPECT_EQ(TurnOf(kSideways), 0);
    EXPECT_TRUE(FlagOf(Screen_3_5G1, "m_vFragment0"));

    // A press on another piece sends the carried one home and takes that one.
    const hxVec2 home = Widget("fragment5").GetPosition();
    player.Click("fragment5");
    // Fragment5 is still in hand when fragment4 is pressed. The exchange must happen in one click,
    // with no drop between.
    player.Click("fragment4");
    EXPECT_EQ(HeldName(), "fragment4");
    EXPECT_EQ(Widget("fragment5").GetPosition(), home);
    // 40 pixels are beyond the limit, so the piece does not stay there, and nothing is in hand at
    // the restart.
    DropAt(player, DropPoint(kTombstonePieces[3], {0, 40}));

    player.Restart();
    EXPECT_EQ(Widget(kUpright.name).GetPosition(), (hxVec2{101, 145}));
    EXPECT_EQ(TurnOf(kSideways), 0);
    // Pieces in place keep their position and turn after loading, while this loose one still has a
    // turn of 180.
    EXPECT_EQ(TurnOf(kTombstonePieces[4]), 180);
    EXPECT_NE(player.CursorOver(kSideways.name), CursorKind::Hand);
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));
    EXPECT_EQ(player.SavedNames(),
              "m_fSkipPassedTime m_iRotatePuzzle m_vFragment0 m_vFragment1 m_vFragment2 m_vFragment3 m_vFragment4 "
              "m_vFragment5 m_vFragment6 m_vFragment7 m_vFragment8 m_vFragment9 m_vFragment10 made");
}

TEST(Screen_3_5G1, TheLastPieceMendsBothTombstonesAndLeadsBack)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    for (const TombstonePiece& piece : kTombstonePieces) {
        SCOPED_TRACE(piece.name);
        // The loop variable is a reference into the array, so its address tells which piece it is.
        // The last one is left out so that the progress can be seen at 0 just before it is placed.
        if (&piece == &kTombstonePieces[std::size(kTombstonePieces) - 1])
            break;
        PlaceTombstonePiece(player, piece);
        EXPECT_EQ(Widget(piece.name).GetPosition(), (hxVec2{float(piece.place.x), float(piece.place.y)}));
    }
    EXPECT_EQ(ProgressOf(Screen_3_5G1), 0);
    PlaceTombstonePiece(player, kTombstonePieces[std::size(kTombstonePieces) - 1]);
    EXPECT_EQ(ProgressOf(Screen_3_5G1), 1);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(player.HasWork(Screen_3_5G1));
    player.WaitFor(Screen_3_5);
}

TEST(Screen_3_5G1, TheSkipSetsEveryPieceUprightInItsPlaceAndLeavesAfterTwoSeconds)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    player.SkipPuzzle();
    // Half of the two seconds before the return, so the scene is still there and the pieces can be
    // examined.
    player.Wait(1'000);
    EXPECT_EQ(GetCurrentState(), Screen_3_5G1);
    EXPECT_EQ(HeldName(), "");
    for (const TombstonePiece& piece : kTombstonePieces) {
        EXPECT_EQ(Widget(piece.name).GetPosition(), (hxVec2{float(piece.place.x), float(piece.place.y)})) << piece.name;
        // The skip must also turn the pieces that began at 90 or 180 degrees.
        EXPECT_EQ(TurnOf(piece), 0) << piece.name;
    }
    player.WaitFor(Screen_3_5);

    ScenePlayer::JumpTo(Screen_3_5G1);
    player.Settle();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));
    EXPECT_FALSE(player.HasWork(Screen_3_5G1));
}

// Whole seconds of the wait are kept, and on the easiest difficulty the skip is ready after 45 s in all.
TEST(Screen_3_5G1, LeavingByTheBackTargetKeepsTheSkipWait)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    player.LetTimePass(30);
    player.Go("Target_Back", Screen_3_5);
    ScenePlayer::JumpTo(Screen_3_5G1);
    player.WaitFor(Screen_3_5G1);
    // At least 30, because the change of scene may add some time. The 15 seconds below then
    // complete the 45.
    EXPECT_GE(GetHintManager().GetSkipElapsed(), 30);
    EXPECT_FALSE(GetHintManager().IsSkipReady());
    player.LetTimePass(15);
    EXPECT_TRUE(GetHintManager().IsSkipReady());
}

// The return that was still due when the player stepped out used to send the player straight back on the next visit.
TEST(Screen_3_5G1, SteppingOutBeforeTheReturnAndBackAgainStaysHere)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    player.SkipPuzzle();
    // Leaves straight after the skip, while the automatic return is still due.
    player.Go("Target_Back", Screen_3_5);
    ScenePlayer::JumpTo(Screen_3_5G1);
    player.WaitFor(Screen_3_5G1);
    // Longer than the two-second delay, so a return left over from the first visit would show
    // itself.
    player.Wait(3'000);
    EXPECT_EQ(GetCurrentState(), Screen_3_5G1);
}

} // namespace
} // namespace Testing
