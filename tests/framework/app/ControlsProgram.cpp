// A small real program for RealWindowTest: a window of stock controls that prints what happens to them.
#include "framework/AppBase.h"
#include "framework/base/GameClock.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/CommandLine.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/sdl/SdlPlatform.h"

#include <cstdio>

namespace {

// Flushes after each line. Output to a pipe is otherwise held back in a buffer, and a reader
// waiting for an event would not see it in time.
void Report(const std::string& event)
{
    std::puts(event.c_str());
    std::fflush(stdout);
}

class ControlsApp final : public Fw::AppBase, private Fw::EditListener, private Fw::CheckboxListener {
public:
    // Settings and controls are complete before Init is called, so the first window already has
    // its title, position and contents.
    explicit ControlsApp(std::string commandLine)
        : AppBase(std::move(commandLine))
    {
        m_Settings.productName = m_Settings.title = "Controls";
        m_Settings.windowed = true;
        m_Settings.preferredPosition = {100, 50};
        m_Settings.vSyncUpdates = m_Settings.waitForVSync = m_Settings.fullScreenAtDesktopSize = true;

        m_Button.m_strLabel = "Press";
        Place(m_Button, {20, 20, 100, 40});
        Place(m_Checkbox, {20, 80, 40, 40});
        Place(m_Field, {20, 140, 200, 30});
    }

private:
    // The controls are members of the app and the manager is handed a reference, so they are
    // neither created nor deleted here.
    void Place(Fw::Widget& widget, const TRect& area)
    {
        widget.ResizeRect(area);
        GetWidgetManager().AddWidget(widget);
    }

    void OnFrameUpdate() override {}
    void LoadingThreadCompleted() override { Report("ready"); }
    void ShutdownHook() override { Report("shutdown"); }
    void ButtonDepress(int) override { Report("button"); }
    void CheckboxChecked(int, bool checked) override { Report(checked ? "checked" : "unchecked"); }
    void EditWidgetText(int, const std::string& text) override { Report("text " + text); }

    void ToggleFullScreen() override
    {
        // The base class makes the change first. Only afterwards does the window's state tell
        // which of the two words to print.
        AppBase::ToggleFullScreen();
        Report(GetWindow()->IsFullScreen() ? "full screen" : "windowed");
    }

    void HandleNotifyMessage(int type, int parameter) override
    {
        AppBase::HandleNotifyMessage(type, parameter);
        Report("notified");
    }

    // Each control gets this object as its listener. The listener bases are constructed before the
    // members, so the pointers are already valid here. The ids in the callbacks can be ignored, as
    // there is one control of each kind.
    Fw::ButtonWidget m_Button{1, this};
    Fw::Checkbox m_Checkbox{this};
    Fw::EditWidget m_Field{this};
};

} // namespace

// Keeps the graphics driver loaded. The leak checker would report what its globals point to once it is gone.
extern "C" int dlclose(void*)
{
    // Zero is the success value of dlclose, so callers go on as if the library had been unloaded.
    return 0;
}

int main(int count, char** arguments)
{
    // Order matters: the app inside the try block is destroyed first, then the scope, then the
    // platform it refers to.
    Os::SdlPlatform platform;
    const Os::PlatformScope scope(platform);
    hxStartClock();
    try {
        ControlsApp app(Os::JoinCommandLine({arguments, size_t(count)}));
        app.Init();
        app.Start();
        return 0;
    } catch (const Fw::ExitRequest& exit) {
        // A request to exit arrives as an exception and its code becomes the result of the
        // process. The app has been destroyed by then, so its shutdown line is not lost.
        return exit.code;
    }
}
