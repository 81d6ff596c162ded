/*
 * Owns the desktop window and passes requests on to it. Open fits and places a framed window, or
 * takes the size from the settings unchanged for full screen. Close detaches the listener before
 * it destroys the window, so the order of its two steps matters.
 */
#include "framework/app/MainWindow.h"

#include "framework/AppSettings.h"
#include "framework/app/WindowPlacement.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

namespace Fw {

bool MainWindow::Open(const AppSettings& settings, bool windowed, Os::IconId icon, Os::WindowListener& listener)
{
    Os::Desktop& desktop = Os::Current().GetDesktop();
    Os::WindowOptions options{.title = settings.title,
                              .clientSize = {settings.width, settings.height},
                              .fullScreen = !windowed,
                              .icon = icon};
    if (windowed) {
        const Os::Size frame = desktop.FrameSize();
        const Os::Size client = FitClientSize(options.clientSize, frame, desktop.WorkArea());
        options.clientSize = client;
        // Placement works on the outer size, so the frame is added back: a client area of 800 by
        // 600 with a frame of 6 by 28 is placed as 806 by 628.
        options.position = PlaceWindow({client.width + frame.width, client.height + frame.height},
                                       settings.preferredPosition, desktop.WorkArea());
    }

    // Stored before the window is opened, so a listener called from within OpenWindow would
    // already find the new size and mode. They stay changed even if opening fails.
    m_ClientSize = options.clientSize;
    m_bWindowed = windowed;
    m_bMinimised = false;
    m_pWindow = desktop.OpenWindow(options, listener);
    return m_pWindow != nullptr;
}

void MainWindow::Close()
{
    if (m_pWindow)
        m_pWindow->SetListener(nullptr);
    m_pWindow.reset();
}

void MainWindow::Show()
{
    if (m_pWindow)
        m_pWindow->Show();
}

void MainWindow::Hide()
{
    if (m_pWindow)
        m_pWindow->Hide();
}

void MainWindow::Activate()
{
    if (m_pWindow)
        m_pWindow->Activate();
}

void MainWindow::BringToForeground()
{
    if (m_pWindow && m_pWindow->IsMinimised())
        m_pWindow->Restore();
    Activate();
}

void MainWindow::CaptureMouse(bool captured)
{
    if (m_pWindow)
        m_pWindow->CaptureMouse(captured);
}

void MainWindow::SetCaret(std::optional<TPoint> position)
{
    if (m_pWindow)
        m_pWindow->SetCaret(position ? std::optional(Os::Rect{position->x, position->y, 1, 1}) : std::nullopt);
}

} // namespace Fw
