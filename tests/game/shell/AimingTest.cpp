// The test player clicks only where the real hit test gives the widget, and says why when there is no such place.
#include "framework/base/Strings.h"
#include "tests/game/shell/ShellTest.h"

#include <filesystem>

namespace Testing {
namespace {

class Aiming : public ShellTest {
protected:
    // Properties are raw child elements put in as they stand, so a caller can set what Button does
    // not. Inside this fixture the name hides the one-argument Widget lookup that other tests use.
    static std::string Widget(std::string_view name, std::string_view properties)
    {
        return Fw::StrFormat(R"(<Widget class="Bitmap" name="%s">%s</Widget>)", std::string(name).c_str(),
                             std::string(properties).c_str());
    }

    // What the player said, and that it left the screenshot that it names.
    std::string Complaint(std::string_view widget)
    {
        try {
            Player().Click(widget);
        } catch (const PlayerStuck& stuck) {
            const std::string message = stuck.what();
            // The path is whatever follows the last "See ", four characters on, up to the end of
            // the message. Without that mark no file is looked up and the check fails.
            const size_t see = message.rfind("See ");
            EXPECT_TRUE(see != message.npos && std::filesystem::exists(message.substr(see + 4))) << message;
            return message;
        }
        return "(clicked)";
    }
};

TEST_F(Aiming, AWidgetOutOfReachIsReportedWithWhatKeepsItSo)
{
    // This replaces the room that the base constructor wrote, so it must come before the game
    // starts. The curtain has the door's corner and a zOrder of 5, and so takes the press meant
    // for the door.
    WriteLayout("screen/room/layout.xml",
                Button("door", {100, 100}, "DOOR")
                    + Widget("curtain", R"(<Left value="100"/><Top value="100"/><zOrder value="5"/>)")
                    + Widget("ghost", R"(<Left value="300"/><Top value="100"/><Visible value="0"/>)")
                    + Widget("deaf", R"(<Left value="500"/><Top value="100"/><IgnoreMouseClicks value="1"/>)")
                    + Widget("far", R"(<Left value="2000"/><Top value="100"/>)"));
    StartNewGame();
    const std::pair<const char*, const char*> cases[] = {
        {"door", "cannot click door: its centre belongs to curtain"},
        {"ghost", "cannot click ghost: it is hidden"},
        {"deaf", "cannot click deaf: it ignores clicks"},
        {"far", "cannot click far: it is off the screen"},
        {"latch", "cannot click latch: there is no such widget"},
    };
    for (const auto& [widget, complaint] : cases)
        EXPECT_THAT(Complaint(widget), testing::HasSubstr(complaint));
    EXPECT_EQ(Complaint("curtain"), "(clicked)");
}

TEST_F(Aiming, AScaledWindowIsRefusedRatherThanMissed)
{
    // Switches have to be set before the first Player() call, which builds the player from the
    // options.
    options.switches = "-16:9";
    try {
        StartNewGame();
        ADD_FAILURE() << "played on";
    } catch (const PlayerStuck& stuck) {
        EXPECT_THAT(stuck.what(), testing::HasSubstr("the window shows the game scaled"));
    }
}

} // namespace
} // namespace Testing
