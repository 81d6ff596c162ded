/*
 * Checks Screen_4_3 as a passage between the hall, Screen_4_6, and the board, Screen_4_3H1. The
 * table test sets the board's saved progress and difficulty directly and looks at the way in, its
 * particles, the work and the hint; the other test walks both exits and checks their cursors.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// The board behind is entered until its hose is taken (progress 2), whatever it reports.
TEST(Screen_4_3, TheWayToTheBoardStaysUntilTheHoseIsTaken)
{
    struct Case {
        Difficulty difficulty;
        int boardProgress;
        bool open;
        // True only for Casual with the way open: at board progress 0 Casual sparkles, while
        // Advanced does not.
        bool sparkles;
    };
    const Case cases[] = {
        {Difficulty::Casual, 0, true, true},        {Difficulty::Casual, 1, true, true},
        {Difficulty::Casual, 2, false, false},      {Difficulty::Advanced, 0, true, false},
        {Difficulty::Professional, 1, true, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_3, {.difficulty = c.difficulty,
                                        .fields = {{Screen_4_3H1, "m_iCurState", c.boardProgress}},
                                        .without = {Screen_4_6}});
        EXPECT_EQ(player.CanClick("target_ho"), c.open) << c.boardProgress;
        EXPECT_EQ(Widget("Particle_ho").IsShown(), c.sparkles) << c.boardProgress;
        EXPECT_EQ(player.HasWork(Screen_4_3), c.open) << c.boardProgress;
        // Hints are compared in the Casual rows only. Progress 0 or 1 gives a free hint on
        // target_ho; progress 2 leaves nothing to do.
        if (c.difficulty == Difficulty::Casual) {
            EXPECT_TRUE(c.open ? player.Hints("target_ho", kFree) : player.HintsNothingToDo()) << c.boardProgress;
        }
    }
}

// Work back in the hall counts, but the hint never points there; the room is silent.
TEST(Screen_4_3, LeadsToTheBoardAndBackToTheHall)
{
    {
        // Board finished and work placed in the hall: HasWork is true although the hint has
        // nothing to offer.
        ScenePlayer player(
            Screen_4_3,
            {.fields = {{Screen_4_3H1, "m_iCurState", 2}}, .without = {Screen_4_6}, .withWorkIn = {Screen_4_6}});
        EXPECT_TRUE(player.HasWork(Screen_4_3));
        EXPECT_TRUE(player.HintsNothingToDo());
        EXPECT_FALSE(player.Hears(Sound::Wind));
        EXPECT_EQ(player.CursorOver("target_back"), CursorKind::GoBack);
        player.Go("target_back", Screen_4_6);
    }
    ScenePlayer player(Screen_4_3, {.without = {Screen_4_6}});
    EXPECT_EQ(player.CursorOver("target_ho"), CursorKind::Zoom);
    player.Restart();
    EXPECT_EQ(player.SavedNames(), "");
    player.Go("target_ho", Screen_4_3H1);
}

} // namespace
} // namespace Testing
