#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

// The corridor counts the work behind the crossroads but never points back there.
TEST(Screen_4_8, WorkBehindTheCrossroadsCountsButIsNeverPointedAt)
{
    ScenePlayer player(Screen_4_8, {.without = {Screen_4_7, Screen_4_9}, .withWorkIn = {Screen_4_7}});
    EXPECT_TRUE(player.HasWork(Screen_4_8));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_EQ(player.CursorOver("target_back"), CursorKind::GoBack);
    EXPECT_EQ(player.CursorOver("target_4_9"), CursorKind::GoForward);
}

// The crossroads and the corridor ask each other: the walk ends, and what lies beyond either is still found.
TEST(Screen_4_8, TheCorridorAndTheCrossroadsAskEachOtherOnce)
{
    {
        ScenePlayer player(Screen_4_8, {.without = {Screen_4_1, Screen_4_10, Screen_4_9}});
        EXPECT_FALSE(player.HasWork(Screen_4_8));
        EXPECT_FALSE(player.HasWork(Screen_4_7));
        EXPECT_TRUE(player.HintsNothingToDo());
    }
    ScenePlayer player(Screen_4_8, {.without = {Screen_4_1, Screen_4_10, Screen_4_9}, .withWorkIn = {Screen_4_9}});
    EXPECT_TRUE(player.HasWork(Screen_4_7));
    EXPECT_TRUE(player.Hints("target_4_9", kFree));
    player.Restart();
    EXPECT_EQ(player.SavedNames(), "");
    player.Go("target_4_9", Screen_4_9);
}

} // namespace
} // namespace Testing
