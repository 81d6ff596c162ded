#include "game/play/HintManager.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

struct Piece {
    const char* name;
    int startAngle;
    TPoint place; // of its top left corner
};

constexpr Piece kPieces[] = {
    {"fragment1", 90, {104, 259}},   {"fragment2", 45, {155, 257}},    {"fragment3", 0, {101, 145}},
    {"fragment4", 90, {283, 143}},   {"fragment5", 180, {176, 145}},   {"fragment6", 0, {85, 48}},
    {"fragment2-1", 90, {766, 245}}, {"fragment2-2", 180, {678, 203}}, {"fragment2-3", 0, {663, 127}},
    {"fragment2-4", 270, {670, 90}}, {"fragment2-5", 0, {690, 29}},
};
constexpr const Piece& kUpright = kPieces[2]; // 76 by 110
constexpr const Piece& kSideways = kPieces[0];

// Where the pointer puts the piece, which hangs by its centre, with its corner on its place.
TPoint DropPoint(const Piece& piece, TPoint off = {})
{
    const TWidgetRef widget = Widget(piece.name);
    return {piece.place.x + widget.GetInt("Width") / 2 + off.x, piece.place.y + widget.GetInt("Height") / 2 + off.y};
}

float TurnOf(const Piece& piece)
{
    return Widget(piece.name).GetFloat("Rotate");
}

// The piece follows the pointer at the next update, and a person waits to see it there.
void DropAt(ScenePlayer& player, TPoint point)
{
    player.HoverAt(point);
    player.ClickAt(point);
    player.Settle();
}

void Turn(ScenePlayer& player, int presses)
{
    for (int press = 0; press < presses; ++press)
        player.ClickAt({512, 400}, Button::Right);
}

void Place(ScenePlayer& player, const Piece& piece)
{
    player.Click(piece.name);
    Turn(player, (8 - piece.startAngle / 45) % 8);
    DropAt(player, DropPoint(piece));
}

TEST(Screen_3_5G1, APieceSnapsOnlyUprightAndCloserThanFifteenPixelsToItsPlace)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    EXPECT_TRUE(player.HasWork(Screen_3_5G1));
    EXPECT_EQ(TurnOf(kSideways), 90);

    player.Click(kUpright.name);
    DropAt(player, DropPoint(kUpright, {15, 0}));
    EXPECT_EQ(HeldName(), "");
    EXPECT_EQ(player.CursorOver(kUpright.name), CursorKind::Hand);
    player.Click(kUpright.name);
    DropAt(player, DropPoint(kUpright, {14, 0}));
    EXPECT_EQ(Widget(kUpright.name).GetPosition(), (hxVec2{101, 145}));
    EXPECT_NE(player.CursorOver(kUpright.name), CursorKind::Hand);

    // Turned a step too far, it flies back, and every loose piece lies as it was found.
    player.Click(kSideways.name);
    Turn(player, 7);
    EXPECT_EQ(TurnOf(kSideways), 45);
    DropAt(player, DropPoint(kSideways));
    EXPECT_EQ(TurnOf(kSideways), 90);
    player.Click(kSideways.name);
    Turn(player, 8);
    EXPECT_EQ(TurnOf(kSideways), 90);
    Turn(player, 6);
    DropAt(player, DropPoint(kSideways));
    EXPECT_EQ(TurnOf(kSideways), 0);
    EXPECT_TRUE(FlagOf(Screen_3_5G1, "m_vFragment0"));

    // A press on another piece sends the carried one home and takes that one.
    const hxVec2 home = Widget("fragment5").GetPosition();
    player.Click("fragment5");
    player.Click("fragment4");
    EXPECT_EQ(HeldName(), "fragment4");
    EXPECT_EQ(Widget("fragment5").GetPosition(), home);
    DropAt(player, DropPoint(kPieces[3], {0, 40}));

    player.Restart();
    EXPECT_EQ(Widget(kUpright.name).GetPosition(), (hxVec2{101, 145}));
    EXPECT_EQ(TurnOf(kSideways), 0);
    EXPECT_EQ(TurnOf(kPieces[4]), 180);
    EXPECT_NE(player.CursorOver(kSideways.name), CursorKind::Hand);
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));
    EXPECT_EQ(player.SavedNames(),
              "m_fSkipPassedTime m_iRotatePuzzle m_vFragment0 m_vFragment1 m_vFragment2 m_vFragment3 m_vFragment4 "
              "m_vFragment5 m_vFragment6 m_vFragment7 m_vFragment8 m_vFragment9 m_vFragment10 made");
}

TEST(Screen_3_5G1, TheLastPieceMendsBothTombstonesAndLeadsBack)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    for (const Piece& piece : kPieces) {
        SCOPED_TRACE(piece.name);
        if (&piece == &kPieces[std::size(kPieces) - 1])
            break;
        Place(player, piece);
        EXPECT_EQ(Widget(piece.name).GetPosition(), (hxVec2{float(piece.place.x), float(piece.place.y)}));
    }
    EXPECT_EQ(ProgressOf(Screen_3_5G1), 0);
    Place(player, kPieces[std::size(kPieces) - 1]);
    EXPECT_EQ(ProgressOf(Screen_3_5G1), 1);
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_FALSE(player.HasWork(Screen_3_5G1));
    player.WaitFor(Screen_3_5);
}

TEST(Screen_3_5G1, TheSkipSetsEveryPieceUprightInItsPlaceAndLeavesAfterTwoSeconds)
{
    ScenePlayer player(Screen_3_5G1, {.without = {Screen_3_5}});
    player.SkipPuzzle();
    player.Wait(1'000);
    EXPECT_EQ(GetCurrentState(), Screen_3_5G1);
    EXPECT_EQ(HeldName(), "");
    for (const Piece& piece : kPieces) {
        EXPECT_EQ(Widget(piece.name).GetPosition(), (hxVec2{float(piece.place.x), float(piece.place.y)})) << piece.name;
        EXPECT_EQ(TurnOf(piece), 0) << piece.name;
    }
    player.WaitFor(Screen_3_5);

    ScenePlayer::JumpTo(Screen_3_5G1);
    player.Settle();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));
    EXPECT_FALSE(player.HasWork(Screen_3_5G1));
}

} // namespace
} // namespace Testing
