#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr GameState kBeyond[] = {Screen_4_1, Screen_4_10, Screen_4_8};

TEST(Screen_4_7, ThreeWaysLeadOnAndNoneBack)
{
    struct Case {
        const char* exit;
        CursorKind cursor;
        GameState to;
    };
    const Case cases[] = {
        {"target_4_01", CursorKind::GoForward, Screen_4_1},
        {"target_4_10", CursorKind::GoForwardRight, Screen_4_10},
        {"target_4_8", CursorKind::GoForwardLeft, Screen_4_8},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_7, {.without = {std::begin(kBeyond), std::end(kBeyond)}});
        EXPECT_EQ(player.CursorOver(c.exit), c.cursor) << c.exit;
        player.Restart();
        EXPECT_EQ(player.SavedNames(), "");
        player.Go(c.exit, c.to);
    }
}

// The hint points along the first way with work, in the order of the mirror room, the crossing and the corridor; with
// none it shows nothing at all, not even a remark, and stays charged.
TEST(Screen_4_7, TheHintPointsAlongTheFirstWayWithWorkOrNowhere)
{
    struct Case {
        std::vector<GameState> work;
        const char* pointed;
    };
    const Case cases[] = {
        {{Screen_4_1, Screen_4_10, Screen_4_8}, "target_4_01"},
        {{Screen_4_10, Screen_4_8}, "target_4_10"},
        {{Screen_4_8}, "target_4_8"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_7, {.without = {std::begin(kBeyond), std::end(kBeyond)}, .withWorkIn = c.work});
        EXPECT_EQ(player.HasWork(Screen_4_7), !c.work.empty()) << c.pointed;
        EXPECT_TRUE(player.Hints(c.pointed, kFree)) << c.pointed;
    }
}

} // namespace
} // namespace Testing
