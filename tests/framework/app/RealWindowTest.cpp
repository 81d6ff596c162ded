// The whole framework on the real platform, under a private X server, with real input.
#include "tests/support/XServer.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Testing {
namespace {

class RealWindow : public testing::Test {
protected:
    void SetUp() override { Expect("ready"); }

    // That the program's next report is this one.
    void Expect(const std::string& event)
    {
        m_strExpected += event + '\n';
        Eventually([&] { return program.Output().size() >= m_strExpected.size(); });
        ASSERT_EQ(program.Output(), m_strExpected) << program.Errors();
    }

    static void Click(int x, int y)
    {
        XServer::Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    }

    ChildProcess Launch()
    {
        // The software GL driver's own threads are beyond the thread sanitizer.
        server.SetVariable("LP_NUM_THREADS", "0");
        server.SetVariable("MESA_SHADER_CACHE_DISABLE", "true");
        return ChildProcess({CONTROLS_PROGRAM});
    }

    void ExpectCleanEnd()
    {
        Expect("shutdown");
        EXPECT_EQ(program.Wait(), 0) << program.Errors();
    }

    // Twice the size of the window, which lies at (100, 50).
    XServer server{{.screen = "1280x960x24"}};
    ChildProcess program = Launch();

private:
    std::string m_strExpected;
};

TEST_F(RealWindow, TakesClicksAndTextInBothModesAndCloses)
{
    Click(170, 90);
    Expect("button");
    Click(200, 205);
    XServer::Xdotool({"type", "Hollow!?"});
    XServer::Xdotool({"key", "BackSpace", "Return"});
    Expect("text Hollow!");

    XServer::Xdotool({"key", "alt+Return"});
    Expect("full screen");
    Click(80, 200);
    Expect("checked");

    XServer::Xdotool({"key", "alt+Return"});
    Expect("windowed");
    Click(140, 150);
    Expect("unchecked");

    XServer::Xdotool({"key", "alt+F4"});
    ExpectCleanEnd();
}

TEST_F(RealWindow, ASecondCopyHandsOverAndATerminationShutsDown)
{
    ChildProcess second = Launch();
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(second.Output(), "");
    Expect("notified");

    program.Signal(SIGTERM);
    ExpectCleanEnd();
}

} // namespace
} // namespace Testing
