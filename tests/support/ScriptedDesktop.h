// A desktop with no screen: a test sets its answers, works its windows and reads what the program did.
#pragma once

#include "platform/DesktopBase.h"
#include "tests/support/ScriptedWindow.h"

#include <functional>
#include <map>

namespace Testing {

class ScriptedSystem;
class VirtualClock;

class ScriptedDesktop final : public Os::DesktopBase {
public:
    ScriptedDesktop(VirtualClock& clock, ScriptedSystem& system, std::string runtimeFolder);

    // The answers.
    Os::Size screenSize = {1024, 768};
    std::optional<Os::Rect> workArea; // the whole screen when absent
    Os::Size frameSize;
    int refreshRate = 60;
    bool hasDisplay = true;
    bool hasScreenKeyboard = false;
    std::string clipboard;

    // The record.
    Os::CursorId cursor = Os::CursorId::Arrow;
    std::vector<Os::MessageBox> boxes;
    int windowsOpened = 0;

    // Runs while a box is up; the box is dismissed when it returns.
    std::function<void(const Os::MessageBox&)> onBox;

    // Runs whenever the pump has nothing left to deliver. What it posts is delivered in the same emptying.
    std::function<void()> onIdle;

    // Has the pump run the action once that much virtual time has passed.
    void After(uint32_t milliseconds, std::function<void()> action);

    // The newest window, which is where a user's input would go. Throws when there is none.
    ScriptedWindow& TopWindow() const;
    size_t WindowCount() const { return Windows().size(); }

    // The user turns to another program, and comes back. Both take effect in the next pump.
    void LoseFocus();
    void GainFocus();

    // For tests that have no main loop.
    void PumpAll();

    std::unique_ptr<Os::Window> OpenWindow(const Os::WindowOptions& options, Os::WindowListener& listener) override;

    // Finding nothing takes a millisecond's sleep, so that a loop that never sleeps still sees time pass.
    bool PumpMessage() override;

    Os::Size ScreenSize() override { return screenSize; }
    Os::Rect WorkArea() override { return workArea.value_or(Os::Rect{0, 0, screenSize.width, screenSize.height}); }
    Os::Size FrameSize() override { return frameSize; }
    int RefreshRate() override { return refreshRate; }
    bool HasScreenKeyboard() override { return hasScreenKeyboard; }
    void SetCursor(Os::CursorId id) override { cursor = id; }
    std::string GetClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override { clipboard = text; }
    void ShowMessageBox(const Os::MessageBox& box, Os::Window* owner = nullptr) override;

private:
    bool TakeEvent() override;

    VirtualClock& m_Clock;
    ScriptedSystem& m_System;
    std::multimap<int64_t, std::function<void()>> m_Actions;
};

} // namespace Testing
