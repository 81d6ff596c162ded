// An application with no game in it, and a way to run it from start to end on the scripted platform:
//
//     AppRun run(platform, "-record");
//     run.Window().Click({10, 10});
//     run.Wait(100);
//     EXPECT_EQ(run.App().GetUpdateCount(), ...);
#pragma once

#include "framework/AppBase.h"
#include "framework/widgets/Widget.h"
#include "tests/support/ProgramRun.h"

namespace Testing {

using Log = std::vector<std::string>;

// Windowed, 640 x 480, with one widget that covers the screen, has the focus and notes its input.
class TestApp : public Fw::AppBase {
public:
    static constexpr Color kBackdrop{0, 0, 255};

    // What it has seen. This outlives it.
    struct Journal {
        Log hooks;
        Log input;                     // "down 10,20 left 1", "key 65", "char a"
        std::vector<int> inputUpdates; // the update count at each input
        int steps = 0;
    };

    TestApp(std::string commandLine, Journal& journal);
    ~TestApp() override;

    Fw::Widget& Backdrop() const { return *m_pBackdrop; }

    std::function<void()> onStep;
    std::function<void()> onLoadingThread;
    std::function<void(char)> onChar;
    bool animated = false; // there is something to draw after every step
    int swallowedKey = 0;

    void OnFrameUpdate() override;
    void InitHook() override;
    void LoadingThreadProc() override;
    bool KeyDownHook(int key, bool, bool) override { return key == swallowedKey; }

    void LoadingThreadCompleted() override { Note("loaded"); }
    void CloseHook() override { Note("close"); }
    void ShutdownHook() override { Note("shutdown"); }
    void OnMainLoopEnded() override { Note("loop ended"); }
    void GotFocusHook() override { Note("got focus"); }
    void LostFocusHook() override { Note("lost focus"); }
    void OnSysCommand() override { Note("system command"); }
    void ModalOpen() override { Note("modal open"); }
    void ModalClose() override { Note("modal close"); }
    void ButtonDepress(int id) override { Note("button " + std::to_string(id)); }

private:
    class InputSpy;

    void Note(std::string hook) { m_Journal.hooks.push_back(std::move(hook)); }

    Journal& m_Journal;
    std::unique_ptr<Fw::Widget> m_pBackdrop;
};

// Apart from AppRun, because it must exist before the ProgramRun that starts the program.
struct AppRunState : TestApp::Journal {
protected:
    TestApp* m_pApp = nullptr;
};

class AppRun : public AppRunState, public ProgramRun {
public:
    // Is given the application before Init.
    using Setup = std::function<void(TestApp&)>;

    explicit AppRun(ScriptedPlatform& platform, const std::string& switches = "", const Setup& setup = {});

    // Throws once the application is gone.
    TestApp& App() const;
    Fw::AppParts& Parts() const { return App().Parts(); }

    // Waits, and gives the number of updates in that time.
    int CountUpdates(uint32_t milliseconds);
    // Waits for what was posted to arrive, and gives the input since the last call.
    Log TakeInput();
};

} // namespace Testing
