/*
 * Checks the room in front of the scales, whose look depends on the scales' progress, set as a
 * field before the room starts. The sign and the way to it stay until that progress is 2, so a
 * balanced scale alone does not remove them; the sparkles also need Casual difficulty. The second
 * test walks both exits and shows that work in Screen_4_12 counts for HasWork but is not pointed
 * out by the hint.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// The scales' progress: 1 balanced, 2 the sign taken.
FieldValue Scales(int progress)
{
    return {Screen_4_13G1, "m_iCurState", progress};
}

TEST(Screen_4_13, TheSignAndTheWayToTheScalesStayUntilTheSignIsTaken)
{
    struct Case {
        Difficulty difficulty;
        int progress;
        bool sparkles;
        bool signThere;
    };
    const Case cases[] = {
        {Difficulty::Casual, 0, true, true},        {Difficulty::Casual, 1, true, true},
        {Difficulty::Casual, 2, false, false},      {Difficulty::Advanced, 0, false, true},
        {Difficulty::Professional, 1, false, true},
    };
    for (const Case& c : cases) {
        // The scales' work is given separately from their progress, so it has to follow signThere;
        // otherwise the hint would have nothing to point at in the rows where the sign is still
        // there.
        ScenePlayer player(Screen_4_13,
                           {.difficulty = c.difficulty,
                            .fields = {Scales(c.progress)},
                            .without = {Screen_4_12, Screen_4_13G1},
                            .withWorkIn = c.signThere ? std::vector{Screen_4_13G1} : std::vector<GameState>{}});
        EXPECT_EQ(Widget("particle_zoom").IsShown(), c.sparkles) << c.progress;
        EXPECT_EQ(Widget("znak").IsShown(), c.signThere) << c.progress;
        EXPECT_EQ(player.CanClick("target_4_13_g1"), c.signThere) << c.progress;
        if (c.difficulty == Difficulty::Professional)
            continue; // no hints there
        if (c.signThere)
            EXPECT_TRUE(player.Hints("target_4_13_g1", kFree));
        else
            EXPECT_TRUE(player.HintsNothingToDo());
    }
}

TEST(Screen_4_13, TheRoomLeadsToTheScalesAndBack)
{
    {
        ScenePlayer player(Screen_4_13, {.without = {Screen_4_13G1}, .withWorkIn = {Screen_4_12}});
        EXPECT_TRUE(player.HasWork(Screen_4_13));
        EXPECT_TRUE(player.HintsNothingToDo());
    }
    ScenePlayer player(Screen_4_13, {.without = {Screen_4_12, Screen_4_13G1}});
    EXPECT_FALSE(player.HasWork(Screen_4_13));
    EXPECT_EQ(player.CursorOver("target_4_13_g1"), CursorKind::Zoom);
    player.Restart();
    EXPECT_EQ(player.SavedNames(), "");
    player.Go("target_4_13_g1", Screen_4_13G1);
    ScenePlayer::JumpTo(Screen_4_13);
    player.Settle();
    // The trip left the scales' progress at 0, so the way there is still open.
    EXPECT_TRUE(player.CanClick("target_4_13_g1"));
    player.Go("target_back", Screen_4_12);
}

} // namespace
} // namespace Testing
