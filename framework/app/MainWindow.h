// The application's one window, which is replaced with every change of mode. What is asked of it while there is none
// is ignored.
#pragma once

#include "framework/base/TPoint.h"
#include "platform/Window.h"

#include <memory>

namespace Fw {

struct AppSettings;

class MainWindow {
public:
    // False when the desktop gives no window. A framed one is fitted to the work area, and hidden at first.
    bool Open(const AppSettings& settings, bool windowed, Os::IconId icon, Os::WindowListener& listener);
    // The listener does not hear of it.
    void Close();

    Os::Window* Get() const { return m_pWindow.get(); }
    bool IsPhysicallyWindowed() const { return m_bWindowed; }
    Os::Size GetClientSize() const { return m_ClientSize; }
    // As the window last said, before the message has had its turn in the queue.
    bool IsPhysicallyMinimised() const { return m_bMinimised; }
    void SetPhysicallyMinimised(bool minimised) { m_bMinimised = minimised; }

    void Show();
    void Hide();
    void Activate();
    // Restores it first if it is minimised.
    void BringToForeground();
    void CaptureMouse(bool captured);
    // Where text is being typed, for an on-screen keyboard.
    void SetCaret(std::optional<TPoint> position);

private:
    std::unique_ptr<Os::Window> m_pWindow;
    Os::Size m_ClientSize;
    bool m_bWindowed = true;
    bool m_bMinimised = false;
};

} // namespace Fw
