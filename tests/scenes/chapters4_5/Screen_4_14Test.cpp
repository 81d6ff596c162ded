/*
 * Checks the room before the picture board, whose own progress decides whether the way in, the
 * work and the hint are there. The board is not listed in the player's without, so setting its
 * m_iCurState is enough to drive the first test. The second test goes in and out and restarts
 * between the moves.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

TEST(Screen_4_14, TheWayToThePictureBoardShowsWhileItHasWork)
{
    struct Case {
        int boardProgress;
        bool open;
    };
    // At 1 the pictures are placed but the glue is not yet taken, so the way stays open; only 2
    // closes it.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        ScenePlayer player(Screen_4_14,
                           {.fields = {{Screen_4_14H1, "m_iCurState", c.boardProgress}}, .without = {Screen_4_5}});
        EXPECT_EQ(player.CanClick("target_screen4_14h1"), c.open) << c.boardProgress;
        EXPECT_EQ(player.HasWork(Screen_4_14), c.open) << c.boardProgress;
        EXPECT_TRUE(c.open ? player.Hints("target_screen4_14h1", kFree) : player.HintsNothingToDo());
    }
}

// Nothing but the picture board counts, not even work back in the hall.
TEST(Screen_4_14, LeadsIntoTheBoardAndBackToTheHall)
{
    ScenePlayer player(Screen_4_14, {.without = {Screen_4_5}, .withWorkIn = {Screen_4_5}});
    EXPECT_EQ(player.CursorOver("target_screen4_14h1"), CursorKind::Zoom);
    EXPECT_EQ(player.CursorOver("target_back"), CursorKind::GoBack);
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2");
    player.Go("target_screen4_14h1", Screen_4_14H1);
    player.Go("target_back", Screen_4_14);
    player.Restart();
    EXPECT_EQ(GetCurrentState(), Screen_4_14);
    EXPECT_TRUE(player.Hints("target_screen4_14h1", kFree));
    player.Go("target_back", Screen_4_5);
}

} // namespace
} // namespace Testing
