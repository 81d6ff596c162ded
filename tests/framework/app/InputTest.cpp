/*
 * Drives a whole application on a scripted platform: a test sends mouse, key, focus or system
 * messages to the window and compares the logged strings with what the application should have
 * seen. The fixture first drains what start-up logged, so that later comparisons can cover the
 * complete log. TakeInput hands over the input logged since the last call, while hooks piles up
 * until it is cleared. One test stands apart and checks the queue of deferred messages without an
 * application.
 */
#include "framework/app/AppParts.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Keys.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

using namespace Testing;
using Id = Os::MessageId;

class Input : public testing::Test {
protected:
    void SetUp() override
    {
        run.TakeInput();
        run.hooks.clear();
    }

    ScriptedPlatform platform;
    // Declared after the platform it refers to, so it is built later and destroyed earlier.
    AppRun run{platform};
    // Bound to the first window. A change of screen mode opens another one, after which a test has
    // to ask run.Window() again.
    ScriptedWindow& window = run.Window();
};

TEST(DeferredQueue, DropsRepeatsAndAllAfterAClose)
{
    // In the first case the second Timer goes because one is still waiting at the end, but the
    // last Timer stays because characters lie between. In the second, a waiting DisplayChange
    // makes both the colour change and its own repeat needless, even across a Char.
    const std::pair<std::vector<Id>, std::vector<Id>> cases[] = {
        {{Id::Timer, Id::Timer, Id::Char, Id::Char, Id::Timer}, {Id::Timer, Id::Char, Id::Char, Id::Timer}},
        {{Id::DisplayChange, Id::Char, Id::SystemColorChange, Id::DisplayChange}, {Id::DisplayChange, Id::Char}},
        {{Id::Char, Id::Close, Id::Char, Id::Close}, {Id::Char, Id::Close}},
    };
    for (const auto& [pushed, expected] : cases) {
        DeferredQueue queue;
        for (const Id id : pushed)
            queue.Push({.id = id});
        std::vector<Id> popped;
        while (const std::optional<Os::Message> message = queue.Pop())
            popped.push_back(message->id);
        EXPECT_EQ(popped, expected);
    }
}

TEST_F(Input, TheMouseReachesTheWidgetsAndIsCapturedWhileAnyButtonIsHeld)
{
    window.DoubleClick({10, 20}, Button::Right);
    window.TurnWheel(-2);
    // The second press carries the count 2, but its release is logged with 1 again.
    EXPECT_EQ(run.TakeInput(), (Log{"move 10,20", "down 10,20 right 1", "up 10,20 right 1", "down 10,20 right 2",
                                    "up 10,20 right 1", "wheel -2"}));

    window.Press({10, 20}, Button::Left);
    window.Press({10, 20}, Button::Middle);
    window.Release({10, 20}, Button::Left);
    run.TakeInput();
    // Left is up but Middle is still down, so the capture has to stay until the last button is
    // released.
    EXPECT_TRUE(window.HasCapture());
    window.Release({10, 20}, Button::Middle);
    EXPECT_EQ(run.TakeInput(), Log{"up 10,20 middle 1"});
    EXPECT_FALSE(window.HasCapture());

    EXPECT_TRUE(run.App().IsMouseIn());
    // A position outside the client area, with no button held, is reported as leaving and not as a
    // move.
    window.MoveMouse({-5, 20});
    EXPECT_EQ(run.TakeInput(), Log{"leave"});
    EXPECT_FALSE(run.App().IsMouseIn());
}

TEST_F(Input, KeysPassTheHookAndCharactersBecomeBytes)
{
    run.App().swallowedKey = Os::Key::F5;
    window.PressKey(Os::Key::F5);
    window.Type(U"a\u20AC\u0416");
    // The hook swallows the press of F5 but not its release, 116. The euro sign becomes byte 0x80
    // of Windows-1252, and the Cyrillic letter, which has no byte there, leaves no entry.
    EXPECT_EQ(run.TakeInput(), (Log{"key up 116", "key 65", "char a", "key up 65", "char \x80"}));
}

TEST_F(Input, LosingTheFocusMutesAndLetsGoOfTheButtons)
{
    window.Press({1, 2});
    run.TakeInput();
    platform.GetDesktop().LoseFocus();
    // No release came from the mouse: the loss of focus itself produces it, so that no widget
    // keeps a button down.
    EXPECT_EQ(run.TakeInput(), Log{"up 1,2 left 1"});
    EXPECT_TRUE(run.App().IsMuted());
    EXPECT_FALSE(window.HasCapture());

    platform.GetDesktop().GainFocus();
    run.TakeInput();
    EXPECT_FALSE(run.App().IsMuted());
    EXPECT_EQ(run.hooks, (Log{"lost focus", "got focus"}));
}

TEST_F(Input, WidgetsRestWhileMinimisedButTheApplicationGoesOn)
{
    window.Minimise();
    run.TakeInput();
    const int widgetUpdates = run.App().Backdrop().GetUpdateCount();
    // Half a second at 100 updates a second gives about 50, and 40 leaves room for a slow start.
    EXPECT_GT(run.CountUpdates(500), 40);
    EXPECT_EQ(run.App().Backdrop().GetUpdateCount(), widgetUpdates);

    window.Restore();
    run.TakeInput();
    EXPECT_GT(run.App().Backdrop().GetUpdateCount(), widgetUpdates);
    EXPECT_FALSE(run.App().IsMuted());
}

TEST_F(Input, AMessageBoxDiscardsHeldKeysButtonsAndItsTime)
{
    window.Press({1, 2});
    window.KeyDown('A');
    run.TakeInput();
    // Three seconds pass while the box is open. Were they not discarded, the loop would owe some
    // 300 updates afterwards, far more than the 6 allowed below for 50 ms.
    platform.GetDesktop().onBox = [&](const Os::MessageBox&) { platform.GetClock().Advance(3000); };

    EXPECT_EQ(run.App().MsgBox("Text", "Title"), 1);
    EXPECT_FALSE(run.App().GetWidgetManager().IsKeyDown('A'));
    // The held button gets a release, whereas the held key is forgotten without a "key up" entry.
    EXPECT_EQ(run.input, Log{"up 1,2 left 1"});
    EXPECT_LE(run.CountUpdates(50), 6);
}

TEST_F(Input, TheScreenSaverIsRefusedInFullScreen)
{
    const Os::Message screenSave{.id = Id::SystemCommand, .value = int(Os::SystemCommand::ScreenSave)};
    window.Post(screenSave);
    run.TakeInput();
    EXPECT_EQ(run.hooks, Log{"system command"});

    run.App().ToggleFullScreen();
    // Full screen has a new window, so the one bound in the fixture won't do here. The hook's
    // entry from the windowed try must remain the single one.
    run.Window().Post(screenSave);
    run.TakeInput();
    EXPECT_THAT(run.hooks, testing::Contains("system command").Times(1));
    EXPECT_FALSE(platform.GetScreenSaver().allowed);
}

TEST_F(Input, SilencedItIgnoresTheMouse)
{
    run.App().HideAndSilence();
    window.Click({1, 2});
    EXPECT_EQ(run.TakeInput(), Log{});
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(run.App().GetMusicVolume(), 0);
}

} // namespace
} // namespace Fw
