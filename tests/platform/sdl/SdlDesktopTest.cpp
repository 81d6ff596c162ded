/*
 * Sends keys, clicks and pointer moves to a test X server and checks what the window reports.
 * xdotool feeds the server, PumpMessage carries the events to the window, and its messages are
 * noted in log, which the tests compare with the expected ones. Input arrives some time after it
 * is sent, so checks wait through PumpUntil or Perform first.
 */
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Keys.h"
#include "platform/ScreenSaver.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/MessageLog.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <csignal>

namespace Testing {
namespace {

using enum Os::MessageId;
namespace Key = Os::Key;

// Real input, through a real X server, to a window at (100, 50).
class SdlDesktopTest : public testing::Test {
protected:
    SdlDesktopTest() { Reopen(false); }

    void Reopen(bool fullScreen)
    {
        // The old window goes before the new one opens, so its messages come first in log.
        window.reset();
        window = desktop.OpenWindow({"Test", {400, 300}, Os::Point{100, 50}, fullScreen, Os::IconId::Game}, log);
        window->Show();
        window->Activate();
    }

    bool PumpUntil(const std::function<bool()>& condition)
    {
        // Empties the queue before each look at the condition, and Eventually repeats both while
        // it does not hold.
        return Eventually([&] {
            while (desktop.PumpMessage()) {}
            return condition();
        });
    }

    // Pause, which no test uses otherwise, marks the end of the input.
    void Perform(std::vector<std::string> actions)
    {
        const Notes marker{{KeyDown, Key::Pause}, {KeyUp, Key::Pause}};
        log.notes.clear();
        actions.insert(actions.end(), {"key", "Pause"});
        XServer::Xdotool(actions);
        // Events come in order, so once Pause is released everything sent before it has been
        // noted. Both marker notes are then taken out again.
        ASSERT_TRUE(PumpUntil([&] { return std::ranges::count(log.notes, marker[1]) > 0; }));
        for (const Note& note : marker)
            std::erase(log.notes, note);
    }

    // The order matters: the platform needs the server running, and window, declared last, is
    // destroyed while platform and log still exist.
    XServer server{{.screenSaverMinutes = 10}};
    Os::SdlPlatform platform;
    Os::Desktop& desktop = platform.GetDesktop();
    MessageLog log;
    std::unique_ptr<Os::Window> window;
};

TEST_F(SdlDesktopTest, KeysGiveVirtualKeysAndCharacters)
{
    // With Ctrl a letter gives its place in the alphabet, V being 22, and the digit no character.
    // Alt and F10 turn the messages into their system kind.
    const std::pair<const char*, Notes> cases[] = {
        {"a", {{KeyDown, 'A'}, {Char, 'a'}}},
        {"shift+7", {{KeyDown, Key::Shift}, {KeyDown, '7'}, {Char, '&'}}},
        {"BackSpace", {{KeyDown, Key::Backspace}, {Char, 8}}},
        {"Delete", {{KeyDown, Key::Delete}}},
        {"Left", {{KeyDown, Key::Left}}},
        {"ctrl+v", {{KeyDown, Key::Control}, {KeyDown, 'V'}, {Char, 22}}},
        {"ctrl+1", {{KeyDown, Key::Control}, {KeyDown, '1'}}},
        {"F10", {{SystemKeyDown, Key::F10}}},
        {"alt+r", {{SystemKeyDown, Key::Alt}, {SystemKeyDown, 'R'}, {SystemChar, 'r'}}},
        {"alt+Return", {{SystemKeyDown, Key::Alt}, {SystemKeyDown, Key::Return}, {SystemChar, 13}}},
    };
    for (const auto& [keys, expected] : cases) {
        Perform({"key", keys});
        std::erase_if(log.notes, [](const Note& note) { return note.id == KeyUp || note.id == SystemKeyUp; });
        EXPECT_EQ(log.Only(KeyDown, SystemChar), expected) << keys;
    }

    Perform({"keydown", "Shift_R"});
    EXPECT_TRUE(desktop.IsKeyDown(Key::Shift));
    Perform({"keyup", "Shift_R"});
    EXPECT_FALSE(desktop.IsKeyDown(Key::Shift));
}

// The events are made up, since the server has only an English keyboard.
TEST_F(SdlDesktopTest, OtherKeyboardsTypeTheirCharactersAndKeepTheirShortcuts)
{
    Os::SdlWindow& real = Os::SdlWindow::From(*window);
    real.OnText({.text = "é€я😀"});
    // Right Alt with Q types @ on some keyboards: the key itself must give no character, only the
    // text that follows.
    real.OnKey({.state = SDL_PRESSED, .keysym = {SDL_SCANCODE_Q, SDLK_q, KMOD_RALT}});
    real.OnText({.text = "@"});
    // The key carries a Cyrillic letter, so Ctrl has to take C from the key's position; C is the
    // third letter, hence character 3.
    real.OnKey({.state = SDL_PRESSED, .keysym = {SDL_SCANCODE_C, U'с', KMOD_LCTRL}});
    while (desktop.PumpMessage()) {}
    EXPECT_EQ(log.Only(Char),
              (Notes{{Char, 0xE9}, {Char, 0x20AC}, {Char, 0x44F}, {Char, 0x1F600}, {Char, '@'}, {Char, 3}}));
}

TEST_F(SdlDesktopTest, TheMouseClicksScrollsAndIsCaptured)
{
    constexpr Os::Point kAt{20, 30};
    Perform({"mousemove", "120", "80"});
    // Positions count from the window's corner: 120 - 100 = 20 and 80 - 50 = 30.
    EXPECT_EQ(desktop.PointerPosition(), kAt);
    EXPECT_TRUE(window->IsPointerInside());

    Perform({"click", "3"});
    EXPECT_EQ(Notes(log.notes.begin(), log.notes.begin() + 3),
              (Notes{{HitTest, 0, kAt}, {SetCursor, 0, kAt}, {RightDown, 0, kAt}}));

    // Presses are paired, so the third click is a plain one again. Button 5 is the wheel turned
    // down by one notch, -120.
    Perform({"click", "--repeat", "3", "--delay", "5", "1", "click", "5"});
    const Note up{LeftUp, 0, kAt};
    EXPECT_EQ(
        log.Only(LeftDown, MouseWheel),
        (Notes{
            {LeftDown, 0, kAt}, up, {LeftDoubleClick, 0, kAt}, up, {LeftDown, 0, kAt}, up, {MouseWheel, -120, kAt}}));

    window->CaptureMouse(true);
    Perform({"mousemove", "90", "45"});
    EXPECT_EQ(desktop.PointerPosition(), (Os::Point{-10, -5}));
    EXPECT_FALSE(window->IsPointerInside());
}

TEST_F(SdlDesktopTest, AWindowStaysActiveThroughFullScreenAndBackUntilTheFocusReallyGoes)
{
    for (const bool fullScreen : {true, false}) {
        log.notes.clear();
        Reopen(fullScreen);
        ASSERT_TRUE(PumpUntil([&] { return !log.Only(Paint).empty(); }));
        // One 0 from closing the old window and one 1 from the new: the change of mode must add no
        // further pair.
        EXPECT_EQ(log.Only(ActivateApp), (Notes{{ActivateApp, 0}, {ActivateApp, 1}}));
        EXPECT_EQ(window->ClientSize(), (fullScreen ? Os::Size{1280, 1024} : Os::Size{400, 300}));
        // Sends just the marker, which flushes what is still under way and clears log for the
        // check after the loop.
        Perform({});
        EXPECT_TRUE(window->IsActive());
    }

    window->Hide();
    EXPECT_TRUE(PumpUntil([&] { return !window->IsActive(); }));
    EXPECT_EQ(log.Only(ActivateApp), (Notes{{ActivateApp, 0}}));
}

TEST_F(SdlDesktopTest, AltF4AndATerminationSignalBothAskToClose)
{
    Perform({"key", "alt+F4"});
    EXPECT_EQ(log.Only(Close).size(), 1u);
    // The signal must arrive as a second Close message, not end the process.
    std::raise(SIGTERM);
    EXPECT_TRUE(PumpUntil([&] { return log.Only(Close).size() == 2; }));
}

TEST_F(SdlDesktopTest, KnowsItsScreenClipboardCursorsAndScreenSaver)
{
    EXPECT_EQ(desktop.ScreenSize(), (Os::Size{1280, 1024}));
    EXPECT_EQ(desktop.WorkArea(), (Os::Rect{0, 0, 1280, 1024}));
    window->Move({7, 9});
    EXPECT_TRUE(PumpUntil([&] { return window->Position() == Os::Point{7, 9}; }));

    desktop.SetClipboardText("Grüße");
    EXPECT_EQ(desktop.GetClipboardText(), "Grüße");

    desktop.SetCursor(Os::CursorId::None);
    // SDL_QUERY only asks for the state and changes nothing.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    for (const int id : {101, 102, 103, 104, 105, 106, 32649, 999}) {
        const SDL_Cursor* before = SDL_GetCursor();
        desktop.SetCursor(static_cast<Os::CursorId>(id));
        EXPECT_NE(SDL_GetCursor(), before) << id;
    }
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    Os::ScreenSaver& saver = platform.GetScreenSaver();
    EXPECT_EQ(saver.GetSettings().timeoutSeconds, 600);
    EXPECT_FALSE(saver.IsRunning());
    const uint32_t beforeInput = platform.GetClock().Ticks();
    Perform({});
    EXPECT_GE(saver.LastInputTick(), beforeInput);
    EXPECT_LE(saver.LastInputTick(), platform.GetClock().Ticks() + 1000);
}

} // namespace
} // namespace Testing
