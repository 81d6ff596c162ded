/*
 * Checks a passage room whose own part is only to lead on: whether it reports work, and whether
 * its hint points to target4_13, follow from what lies beyond. The first test sets the work of
 * Screen_4_13 directly, then tries the exits and the saved fields. The second leaves Screen_4_13
 * to answer for itself and puts the work one room further, in Screen_4_13G1.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

TEST(Screen_4_12, ThePassageOnlyShowsTheWayToTheScalesAndNeverSpendsAHint)
{
    for (const bool scalesHaveWork : {true, false}) {
        ScenePlayer player(Screen_4_12,
                           {.without = {Screen_4_10, Screen_4_13},
                            .withWorkIn = scalesHaveWork ? std::vector{Screen_4_13} : std::vector<GameState>{}});
        EXPECT_EQ(player.HasWork(Screen_4_12), scalesHaveWork);
        if (scalesHaveWork)
            EXPECT_TRUE(player.Hints("target4_13", kFree));
        else
            EXPECT_TRUE(player.HintsNothingToDo());
    }

    ScenePlayer player(Screen_4_12, {.without = {Screen_4_10, Screen_4_13}});
    EXPECT_EQ(player.CursorOver("target4_13"), CursorKind::Zoom);
    player.Restart();
    EXPECT_EQ(player.SavedNames(), "m_bZoom1 m_bZoom2");
    player.Go("target4_13", Screen_4_13);
    ScenePlayer::JumpTo(Screen_4_12);
    player.Settle();
    player.Go("target_back", Screen_4_10);
}

// The passage and the scales ask each other: the walk ends, and whatever is behind the scales is still found.
TEST(Screen_4_12, ThePassageAndTheScalesAskEachOtherOnce)
{
    {
        // The closing brace ends this player before the next one starts, so the two setups never
        // overlap.
        ScenePlayer player(Screen_4_12, {.without = {Screen_4_10, Screen_4_13G1}});
        EXPECT_FALSE(player.HasWork(Screen_4_12));
        EXPECT_FALSE(player.HasWork(Screen_4_13));
    }
    ScenePlayer player(Screen_4_12, {.without = {Screen_4_10}, .withWorkIn = {Screen_4_13G1}});
    EXPECT_TRUE(player.HasWork(Screen_4_12));
    EXPECT_TRUE(player.Hints("target4_13", kFree));
}

} // namespace
} // namespace Testing
