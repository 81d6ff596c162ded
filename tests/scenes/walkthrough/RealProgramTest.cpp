// The first steps of a new game in the real program, in a real window under a private X server, by real clicks. The
// program's debug text says which layouts it loads and what each press hits; that is all the test reads of it, apart
// from the saved game that it leaves behind.
#include "platform/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/XServer.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace Testing
