#include "tests/support/ScenePlayer.h"

#include <string>

namespace Testing {
namespace {

float ScreenScale()
{
    return std::stof(Widget("Screen").GetText("Scale"));
}

// The way into the album stays while it has work; its sparkle shows on the easiest difficulty only.
TEST(Screen_4_9, TheWayIntoTheAlbumFollowsItsWork)
{
    struct Case {
        Difficulty difficulty;
        bool work;
        bool sparkles;
    };
    const Case cases[] = {
        {Difficulty::Casual, true, true},
        {Difficulty::Casual, false, false},
        {Difficulty::Advanced, true, false},
        {Difficulty::Professional, true, false},
    };
    for (const Case& c : cases) {
        ScenePlayer player(Screen_4_9, {.difficulty = c.difficulty,
                                        .without = {Screen_4_9H1},
                                        .withWorkIn = c.work ? std::vector{Screen_4_9H1} : std::vector<GameState>{}});
        EXPECT_EQ(player.CanClick("target_409H1"), c.work);
        EXPECT_EQ(Widget("Particle_ho").IsShown(), c.sparkles);
        EXPECT_EQ(player.HasWork(Screen_4_9), c.work);
        if (c.difficulty == Difficulty::Casual) {
            EXPECT_TRUE(c.work ? player.Hints("target_409H1", kFree) : player.HintsNothingToDo());
        }
    }
}

// The way in and the way back: only the way into the album zooms.
TEST(Screen_4_9, LeadsIntoTheAlbumAndBackToTheCorridor)
{
    for (const auto& [exit, to, zooms] :
         {std::tuple{"target_409H1", Screen_4_9H1, true}, std::tuple{"target_back", Screen_4_8, false}}) {
        ScenePlayer player(Screen_4_9);
        EXPECT_EQ(player.CursorOver(exit), zooms ? CursorKind::Zoom : CursorKind::GoBack);
        player.Restart();
        EXPECT_EQ(player.SavedNames(), "");
        player.Click(exit);
        player.Wait(300);
        EXPECT_EQ(ScreenScale() > 1.1f, zooms) << exit;
        player.WaitFor(to);
    }
}

} // namespace
} // namespace Testing
