// The windows of the stand-in data, laid over a scene on the widest screen. No code keeps the player from the scene
// while one is up, so each must take every click itself, or the player could walk away from a reward or a trailer.
#include "engine/hxWidget.h"
#include "game/Game.h"
#include "game/play/Play.h"
#include "game/play/ZoomScreenFrame.h"
#include "game/stage/LayoutRef.h"
#include "scenes/SceneTable.h"
#include "scenes/common/Hints.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace Testing {
namespace {

constexpr const char* kWindows[] = {
    "screen\\SceneryObjectsFound\\layout.xml",
    "screen\\YesNo\\layout.xml",
    "screen\\FastMenu\\layout.xml",
    "screen\\journal\\layout.xml",
    "screen\\loading\\layout.xml",
    "screen\\Trailer_1_01\\layout.xml",
    "screen\\Trailer_1_11\\layout.xml",
    "screen\\Trailer_1_11B\\layout.xml",
    "screen\\Trailer_1_13\\layout.xml",
    "screen\\Trailer_1_13B\\layout.xml",
    "screen\\Trailer_2_01\\layout.xml",
    "screen\\Trailer_3_5\\layout.xml",
    "screen\\Trailer_3_9\\layout.xml",
    "screen\\Trailer_4_16\\layout.xml",
    "screen\\Trailer_5_6\\layout.xml",
    "screen\\Trailer_Final\\layout.xml",
};

class StandInWindows : public testing::Test {
protected:
    StandInWindows() { player.StartNewGame(Difficulty::Advanced); }

    // The names of its widgets, while it lies over the scene.
    std::set<std::string> Load(const TLayoutRef& layout)
    {
        EXPECT_TRUE(layout.LoadOverlay()) << layout.GetFile();
        player.Wait(50);
        std::set<std::string> names;
        for (const hxWidget* widget : layout.GetWidgets())
            names.insert(widget->GetName());
        return names;
    }

    TestPlayer player{{.scenes = GetSceneTable(), .switches = "-16:9", .prepare = [](ScriptedPlatform& platform) {
                           platform.GetDesktop().screenSize = {1360, 768};
                       }}};
};

TEST_F(StandInWindows, EachTakesTheClicksOfTheWholeScreen)
{
    std::vector<TPoint> points{{-168, 0}, {1191, 0}, {-168, 767}, {1191, 767}, kBesideCloseUp};
    for (const char* widget : {"target_screen_1_02", "GAMEMENU_book", "GAMEMENU_menu", "GAMEMENU_hint_skip"})
        points.push_back(player.FindPoint(widget).value());

    for (const char* file : kWindows) {
        const TLayoutRef window(file);
        const std::set<std::string> names = Load(window);
        for (const TPoint point : points) {
            const std::string hit = player.WidgetAt(point);
            EXPECT_TRUE(names.contains(hit))
                << window.GetFile() << " leaves " << hit << " at " << point.x << ", " << point.y;
        }
        window.Unload();
    }
}

// Hints point there to have a close-up closed.
TEST_F(StandInWindows, AClickBesideACloseUpClosesIt)
{
    for (const auto& [opener, kind] :
         {std::pair{"target_zoom_2", ZoomFrameKind::Medium}, {"target_zoom_4", ZoomFrameKind::Small}}) {
        player.Click(opener);
        player.Settle();
        ASSERT_TRUE(GetZoomFrame(kind).IsShown()) << opener;
        player.ClickAt(kBesideCloseUp);
        player.Settle();
        EXPECT_FALSE(GetZoomFrame(kind).IsShown()) << opener;
    }

    // No scene of this chapter has a large one.
    Load(TLayoutRef("screen\\zoomframe\\layout.xml"));
    EXPECT_EQ(player.WidgetAt(kBesideCloseUp), "global_zoom_frame_close_field");
}

} // namespace
} // namespace Testing
