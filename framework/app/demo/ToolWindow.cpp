/*
 * Runs a nested message loop for a small window while the application's own loop waits inside Run.
 * Messages of both windows arrive at OnMessage, which lets either one close the tool but forwards
 * input from the tool window alone. Widgets draw into m_Screen, and Present copies that image to
 * the display. Run borrows the owner's listener and the display, and has to hand both back before
 * it returns.
 */
#include "framework/app/demo/ToolWindow.h"

#include "framework/app/AppParts.h"
#include "framework/app/ButtonMessages.h"
#include "framework/app/Clipboard.h"
#include "framework/app/KeyMessages.h"
#include "framework/app/Ticks.h"
#include "framework/graphics/Graphics.h"
#include "framework/media/fonts/SysFont.h"
#include "platform/Desktop.h"
#include "platform/Display.h"
#include "platform/Keys.h"
#include "platform/Platform.h"

#include <utility>

namespace Fw {
namespace {

using Id = Os::MessageId;

constexpr int kFontSize = 8;
constexpr int kUpdateInterval = 10;
constexpr Color kFaceColour{212, 208, 200};

} // namespace

// The font is made with m_App, which is declared before m_pFont and so is already set.
ToolWindow::ToolWindow(AppBase& app)
    : m_App(app)
    , m_pFont(CreateDefaultFont(kFontSize))
{
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::CreateScreen(Os::Size size)
{
    m_Screen.Create(size.width, size.height);
    Graphics g(&m_Screen);
    g.m_Color = kFaceColour;
    // The background is painted here once, before the widgets get the image to draw on.
    g.FillRect(m_Screen.GetRect());

    m_Widgets.Resize(m_Screen.GetRect(), m_Screen.GetRect());
    m_Widgets.SetScreenImage(&m_Screen);
}

void ToolWindow::Run(std::string title, Os::Size size)
{
    CreateScreen(size);

    // The owner's messages come here too, which is what keeps its input from the application.
    Os::Window& owner = *m_App.Parts().window.Get();
    Os::Display& display = Os::Current().GetDisplay();
    owner.SetListener(this);

    const Os::WindowOptions options{.title = std::move(title), .clientSize = size};
    // If no window can be opened, the loop is skipped but the owner still gets its listener back
    // below.
    if (const std::unique_ptr<Os::Window> window = Os::Current().GetDesktop().OpenWindow(options, *this)) {
        window->Show();
        window->Activate();
        display.Open(*window);
        while (RunLoopStep()) {}
        // The display returns to the owner while the tool window still exists; that window is
        // destroyed at the end of this block.
        display.Open(owner);
    }

    owner.SetListener(&m_App.Parts().windowProcedure);
    // A close of the owner was only noted during the loop. It is posted again now that the normal
    // listener is back, so that the application handles it itself; otherwise the owner is asked to
    // repaint.
    owner.Post({.id = m_bOwnerClosed ? Id::Close : Id::Paint});
    m_App.ResetUpdateTiming();
}

bool ToolWindow::RunLoopStep()
{
    // Handles the waiting messages before a frame is drawn, and stops as soon as one of them
    // closes the window.
    while (!m_bClosed && Os::Current().GetDesktop().PumpMessage()) {}
    if (m_bClosed)
        return false;

    m_Widgets.UpdateFrame();
    const bool drew = m_Widgets.DrawScreen();
    // The exchange stands first so that it runs even when something was drawn. Behind `drew` it
    // could be skipped, and the old flag would cause a needless Present in the next step.
    if (std::exchange(m_bExposed, false) || drew)
        Present();
    Sleep(kUpdateInterval);
    return true;
}

void ToolWindow::Present()
{
    const Os::Size size{m_Screen.m_iWidth, m_Screen.m_iHeight};
    // The second value is the length of a row in bytes: 300 pixels of 4 bytes make 1,200.
    const Os::Frame frame{m_Screen.GetBits(), size.width * int(sizeof(uint32_t)), size, Os::kXrgb8888};
    Os::Current().GetDisplay().Present(frame, {.destination = {0, 0, size.width, size.height}});
}

Os::Handling ToolWindow::OnMessage(Os::Window& window, const Os::Message& message)
{
    const bool isOwner = &window == m_App.Parts().window.Get();
    if (message.id == Id::Close) {
        m_bOwnerClosed |= isOwner;
        Close();
    } else if (!isOwner) {
        OnInput(message);
    }
    return Os::Handling::Default;
}

void ToolWindow::OnInput(const Os::Message& message)
{
    const auto [x, y] = message.position;
    if (const std::optional<ButtonChange> button = ButtonChangeOf(message.id)) {
        // The pointer is moved to the place of the click first, so that the widgets know what lies
        // under it when the button changes.
        m_Widgets.MouseMove(x, y);
        if (button->down)
            return m_Widgets.MouseDown(x, y, button->clickCode);
        return m_Widgets.MouseUp(x, y, button->clickCode);
    }

    switch (message.id) {
    // Just a note; RunLoopStep presents the image once the messages are handled.
    case Id::Paint: m_bExposed = true; return;
    case Id::MouseMove: return m_Widgets.MouseMove(x, y);
    case Id::MouseWheel: return m_Widgets.MouseWheel(message.value / Os::kWheelNotch);
    // Escape closes the window and never reaches the focused widget.
    case Id::KeyDown: return message.value == Os::Key::Escape ? Close() : m_Widgets.KeyDown(message.value);
    case Id::KeyUp: return m_Widgets.KeyUp(message.value);
    case Id::Char:
        if (const std::optional<char> typed = TypedByte(message))
            m_Widgets.KeyChar(*typed);
        return;
    default: return;
    }
}

std::unique_ptr<Font> ToolWindow::CreateDefaultFont(int pointSize)
{
    return std::make_unique<SysFont>("Tahoma", pointSize, &m_App);
}

// Straight to the desktop: the application's clipboard is part of the recording.
void ToolWindow::CopyToClipboard(std::string_view text)
{
    WriteClipboard(text);
}

std::string ToolWindow::GetClipboard()
{
    return ReadClipboard();
}

} // namespace Fw
