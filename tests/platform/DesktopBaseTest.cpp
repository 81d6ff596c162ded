/*
 * Drives the desktop's message queue through scripted windows and compares what their listeners
 * were told, in order. Each test opens windows with Open, causes input, focus changes or timer
 * ticks, and pumps; Pumped clears the log first, so it returns just the notes of that one
 * emptying. The last test sets up further platforms to act as other copies of the program.
 */
#include "platform/DesktopBase.h"

#include "platform/Files.h"
#include "platform/Keys.h"
#include "tests/platform/MessageLog.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using enum Os::MessageId;
namespace Key = Os::Key;

class DesktopBaseTest : public testing::Test {
protected:
    std::unique_ptr<Os::Window> Open(Os::WindowListener& listener)
    {
        return desktop.OpenWindow({.clientSize = {640, 480}}, listener);
    }

    Notes Pumped()
    {
        log.notes.clear();
        desktop.PumpAll();
        return log.notes;
    }

    // The ticks start 20 below their maximum, so that a timer's due time and the clock can fall on
    // different sides of the wrap.
    ScriptedPlatform platform{{.startTicks = UINT32_MAX - 20}};
    ScriptedDesktop& desktop = platform.GetDesktop();
    MessageLog log;
    // Declared last, because Open needs the desktop, and so that the window goes before the log
    // that it reports to.
    std::unique_ptr<Os::Window> window = Open(log);
};

TEST_F(DesktopBaseTest, ATimerFiresLastAndOnceForEachEmptyingEvenAsTheTicksWrap)
{
    window->SetTimer(10);
    EXPECT_EQ(Pumped(), Notes{});

    // 35 ticks carry the clock past the maximum, to 14. Three intervals of 10 have gone by, yet
    // one Timer is delivered, after the Paint.
    platform.GetClock().Advance(35);
    window->Post({.id = Paint});
    EXPECT_EQ(Pumped(), (Notes{{Paint}, {Timer}}));
    EXPECT_EQ(Pumped(), Notes{});

    // The timer is due again before each call, but the second call must still report an empty
    // queue, or a loop that drains it would never end. The bound of 10 ends the test if it does
    // not.
    int delivered = 0;
    do
        platform.GetClock().Advance(50);
    while (desktop.PumpMessage() && ++delivered < 10);
    EXPECT_EQ(delivered, 1);
}

TEST_F(DesktopBaseTest, AReplacementWindowIsDeactivatedThenActivatedAndGetsNoStaleMessages)
{
    window->Activate();
    window->Post({.id = Close});
    // Without a listener the old window's end goes unheard, so all notes below come from the
    // replacement. The posted Close must not reach it.
    window->SetListener(nullptr);
    log.notes.clear();
    window.reset();

    window = Open(log);
    window->Activate();
    desktop.PumpAll();
    EXPECT_EQ(log.notes, (Notes{{Create}, {ActivateApp, 0}, {ActivateApp, 1}, {Activate, 1}}));
}

TEST_F(DesktopBaseTest, ASecondWindowComesAndGoesWithoutDeactivatingTheApplication)
{
    window->Activate();
    MessageLog dialogLog;
    auto dialog = Open(dialogLog);
    dialog->Activate();
    EXPECT_FALSE(window->IsActive());
    dialog.reset();

    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(dialogLog.notes, (Notes{{Create}, {Activate, 1}, {Destroy}}));
    // The application stayed active while the focus moved between its windows, so there is no
    // second note.
    EXPECT_EQ(log.Only(ActivateApp), (Notes{{ActivateApp, 1}}));
}

TEST_F(DesktopBaseTest, LosingTheFocusReleasesTheKeys)
{
    window->Activate();
    desktop.TopWindow().KeyDown(Key::Control);
    desktop.PumpAll();
    EXPECT_TRUE(desktop.IsKeyDown(Key::Control));

    desktop.LoseFocus();
    EXPECT_EQ(Pumped(), (Notes{{Activate, 0}, {ActivateApp, 0}}));
    EXPECT_FALSE(desktop.IsKeyDown(Key::Control));
}

TEST_F(DesktopBaseTest, AltF4ClosesOnlyByDefaultHandling)
{
    desktop.TopWindow().KeyDown(Key::Alt);
    desktop.TopWindow().KeyDown(Key::F4);
    EXPECT_EQ(Pumped(), (Notes{{SystemKeyDown, Key::Alt}, {SystemKeyDown, Key::F4}, {Close}}));

    log.answer = Os::Handling::Done;
    // Alt is still down from above, so F4 is again a system key. Close comes from the default
    // handling, which Done prevents.
    desktop.TopWindow().KeyDown(Key::F4);
    EXPECT_EQ(Pumped(), (Notes{{SystemKeyDown, Key::F4}}));
}

TEST_F(DesktopBaseTest, AListenerMayDestroyItsWindow)
{
    struct Destroyer final : Os::WindowListener {
        std::unique_ptr<Os::Window> window;

        Os::Handling OnMessage(Os::Window&, const Os::Message& message) override
        {
            // The window is gone when OnMessage returns Default, so neither the window nor the
            // default handling may touch it afterwards.
            if (message.id == SystemKeyDown)
                window.reset();
            return Os::Handling::Default;
        }
    } destroyer;
    destroyer.window = Open(destroyer);
    destroyer.window->Post({.id = SystemKeyDown, .value = Key::F4});

    EXPECT_EQ(Pumped(), Notes{});
    EXPECT_EQ(desktop.WindowCount(), 1u);
}

TEST_F(DesktopBaseTest, ASecondCopyNotifiesTheFirstAndTakesOverWhenItLetsGo)
{
    // Far longer than a socket's path may be.
    const std::string home = platform.Home() + '/' + std::string(150, 'x');
    ASSERT_TRUE(Os::MakeFolders(home));
    // Both copies share a home and so compete for the name, while the fixture's desktop has
    // another home and gets the same name for itself.
    ScriptedPlatform firstCopy({.home = home});
    ScriptedPlatform secondCopy({.home = home});
    ScriptedDesktop& first = firstCopy.GetDesktop();
    ScriptedDesktop& second = secondCopy.GetDesktop();
    const auto firstWindow = first.OpenWindow({}, log);

    EXPECT_TRUE(first.ClaimSingleInstance("A/B - C"));
    EXPECT_FALSE(second.ClaimSingleInstance("A/B - C"));
    EXPECT_TRUE(desktop.ClaimSingleInstance("A/B - C")) << "another user";

    second.NotifyFirstInstance("A/B - C");
    first.PumpAll();
    first.PumpAll();
    EXPECT_EQ(log.Only(Notify), Notes{{Notify}});

    first.ReleaseSingleInstance();
    EXPECT_TRUE(second.ClaimSingleInstance("A/B - C"));
}

} // namespace
} // namespace Testing
