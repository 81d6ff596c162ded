// The first steps of a new game in the real program, in a real window under a private X server, by real clicks. The
// program's debug text says which layouts it loads and what each press hits; that is all the test reads of it, apart
// from the saved game that it leaves behind.
#include "platform/Files.h"
#include "tests/scenes/walkthrough/Walkthrough.h"
#include "tests/support/Fixtures.h"
#include "tests/support/XServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace Testing {
namespace {

using testing::HasSubstr;

class RealProgram : public testing::Test {
protected:
    ChildProcess Launch()
    {
        server.SetVariable("GRAVENHOLLOW_DEBUG", "1");
        server.SetVariable("MESA_SHADER_CACHE_DISABLE", "true");
        return ChildProcess({RunPath("gravenhollow")});
    }

    bool Says(std::string_view text) const { return game.Errors().find(text) != std::string::npos; }

    // Clicks there, again and again, until the program says it.
    void ClickUntil(int x, int y, std::string_view text)
    {
        const bool said = Eventually([&] {
            if (Says(text))
                return true;
            XServer::Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
            return Says(text);
        });
        ASSERT_TRUE(said) << "no \"" << text << "\" after clicks at " << x << ", " << y << ":\n" << game.Errors();
    }

    // The window fills the screen, so its points are the screen's.
    XServer server{{.screen = "1024x768x24"}};
    ChildProcess game = Launch();
};

TEST_F(RealProgram, BeginsANewGameAndWalksToTheBarnByClicks)
{
    ClickUntil(512, 384, "LoadLayout(screen\\login\\layout.xml)");
    ClickUntil(510, 480, "MouseDown: Edit, login_edit");
    XServer::Xdotool({"type", "--delay", "50", "Ada"});
    ClickUntil(421, 598, "MouseDown: TextLabel, login_ok");
    ClickUntil(511, 420, "LoadLayout(screen\\difficulty\\layout.xml)");
    ClickUntil(511, 262, "LoadLayout(screen\\intro2\\layout.xml)");
    ClickUntil(950, 740, "LoadLayout(screen\\YesNo\\layout.xml)");
    ClickUntil(601, 423, "MouseDown: TextLabel, YN_No");
    ClickUntil(511, 385, "LoadLayout(screen\\Screen1_02\\layout.xml)");

    XServer::Xdotool({"key", "alt+F4"});
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    const std::optional<std::string> saved = Os::ReadFile(server.Home().Path("data/Gravenhollow/Ashveil/Ada.xml"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_THAT(*saved, HasSubstr("m_strStateName=\"STATE_SCREEN_1_2\""));
}

// The last room, from a game saved on entering it, through the explosion and both trailers to the main menu. The
// scenes' own player first plays it on the scripted platform, to learn where each thing lies and to leave the saved
// game; the real program is then played by clicks at those points.
class RealEnding : public testing::Test {
protected:
    RealEnding()
    {
        Walker player(kStepWays[0], Screen_5_6, {.items = {"inventory_knife5_5"}});
        player.Quit();
        const std::filesystem::path home =
            std::filesystem::path(player.ProfilePath("")).parent_path().parent_path().parent_path().parent_path();
        for (const char* folder : {"data", "config"}) {
            if (std::filesystem::exists(home / folder))
                std::filesystem::copy(home / folder, server.Home().Path(folder),
                                      std::filesystem::copy_options::recursive
                                          | std::filesystem::copy_options::overwrite_existing);
        }

        player.StartToMainMenu();
        Learn(player, {"menu_play"});
        player.Click("menu_play");
        player.WaitFor(Screen_5_6);
        Learn(player, {"inventory_knife5_5", "target_rope"});
        GetSteps().at("BringChandelierDown")(player);
        player.Settle();
        Learn(player, {"Kane"});
        player.Do("Kane");
        player.WaitUntil("the objects-found window", [&player] { return player.CanClick("sof_ok"); });
        Learn(player, {"sof_ok"});
        player.Do("sof_ok");
        Learn(player, {"inventory_verge", "voronka_pusk"});
        player.Apply("inventory_verge", "voronka_pusk");
        player.WaitUntil("the first trailer", [&player] { return player.CanClick("TrailerSkip"); });
        Learn(player, {"TrailerSkip"});
    }

    void Learn(Walker& player, std::initializer_list<const char*> widgets)
    {
        for (const char* widget : widgets) {
            const std::optional<TPoint> point = player.FindPoint(widget);
            ASSERT_TRUE(point) << widget;
            m_Points[widget] = *point;
        }
    }

    // The program's debug text is read in order: each thing it says counts only after what it said before.
    bool Says(std::string_view text)
    {
        const std::string said = game->Errors();
        const size_t at = said.find(text, m_iRead);
        if (at == std::string::npos)
            return false;
        m_iRead = at + text.size();
        return true;
    }
    static std::string Pressed(std::string_view widget) { return ", " + std::string(widget) + " ("; }

    void ClickAt(const std::string& widget) const
    {
        const TPoint point = m_Points.at(widget);
        XServer::Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
    }

    // Clicks on the widget, again each second, until the program says it.
    void ClickUntil(const std::string& widget, std::string_view text)
    {
        bool said = false;
        for (int attempt = 0; attempt < 30 && !said; ++attempt) {
            ClickAt(widget);
            said = Eventually([&] { return Says(text); }, 1000);
        }
        ASSERT_TRUE(said) << "no \"" << text << "\" after clicks on " << widget << ":\n" << game->Errors();
    }

    // An item is taken from the bar and then used on its target.
    void Use(const std::string& item, const std::string& target)
    {
        ClickUntil(item, Pressed(item));
        ClickUntil(target, Pressed(target));
    }

    size_t m_iRead = 0;
    std::map<std::string, TPoint> m_Points;
    XServer server{{.screen = "1024x768x24"}};
    std::optional<ChildProcess> game;
};

TEST_F(RealEnding, PlaysTheLastRoomByClicksToTheMainMenuAndEmptiesTheSavedGame)
{
    server.SetVariable("GRAVENHOLLOW_DEBUG", "1");
    server.SetVariable("MESA_SHADER_CACHE_DISABLE", "true");
    game.emplace(std::vector<std::string>{RunPath("gravenhollow")});
    // Past the logos, which a click shortens, to the menu of the player whose game it is.
    ASSERT_TRUE(Eventually([&] {
        XServer::Xdotool({"mousemove", "512", "384", "click", "1"});
        return Says("LoadLayout(screen\\mainmenu\\layout.xml)");
    })) << game->Errors();
    ClickUntil("menu_play", "LoadLayout(screen\\Screen5_6\\layout.xml)");

    Use("inventory_knife5_5", "target_rope");
    ClickUntil("Kane", "LoadLayout(screen\\SceneryObjectsFound\\layout.xml)");
    ClickUntil("sof_ok", Pressed("sof_ok"));
    Use("inventory_verge", "voronka_pusk");
    ClickUntil("TrailerSkip", "LoadLayout(screen\\Trailer_5_6\\layout.xml)");
    ClickUntil("TrailerSkip", "LoadLayout(screen\\Trailer_Final\\layout.xml)");
    ClickUntil("TrailerSkip", "LoadLayout(screen\\mainmenu\\layout.xml)");

    XServer::Xdotool({"key", "alt+F4"});
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_EQ(Os::ReadFile(server.Home().Path("data/Gravenhollow/Ashveil/Ann.xml")), "");
}

} // namespace
} // namespace Testing
