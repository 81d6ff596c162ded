#include "platform/sdl/SdlDesktop.h"

#include "platform/System.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/SdlWindow.h"

namespace Os {
namespace {

void SetHints()
{
    // One Close for one click on the close button.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that activates a window is a click like any other, and capturing is the program's decision.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // SDL's 32 pixels would make a double click of quick clicks on two neighbouring objects.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window surface is what presents when OpenGL cannot, so it must not ask OpenGL for its pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool IsInvisible(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy";
}

uint32_t FlagsOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error: return SDL_MESSAGEBOX_ERROR;
    case BoxIcon::Warning: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

} // namespace

SdlDesktop::SdlDesktop(Clock& clock, System& system, std::string runtimeFolder)
    : DesktopBase(clock, std::move(runtimeFolder))
    , m_System(system)
{
}

bool SdlDesktop::StartVideo()
{
    if (!m_Video) {
        SetHints();
        m_Video.emplace(SDL_INIT_VIDEO);
        // Lacking a display SDL falls back on an invisible one, where a game would run unseen for ever.
        m_bHasDisplay = *m_Video && (!IsInvisible(SDL_GetCurrentVideoDriver()) || SDL_GetHint(SDL_HINT_VIDEODRIVER));
    }
    return m_bHasDisplay;
}

std::string_view SdlDesktop::VideoDriver()
{
    return StartVideo() ? SDL_GetCurrentVideoDriver() : "";
}

std::unique_ptr<Window> SdlDesktop::OpenWindow(const WindowOptions& options, WindowListener& listener)
{
    std::unique_ptr<Window> window = StartVideo() ? SdlWindow::Create(*this, options, listener) : nullptr;
    if (!window)
        m_System.WriteError(std::string("Cannot open a window: ") + (m_bHasDisplay ? SDL_GetError() : "no display")
                            + '\n');
    return window;
}

bool SdlDesktop::TakeEvent()
{
    SDL_Event event;
    if (!m_bHasDisplay || !SDL_PollEvent(&event))
        return false;
    Dispatch(event);
    return true;
}

void SdlDesktop::Dispatch(const SDL_Event& event)
{
    // An event may outlive its window, and is then dropped.
    const auto toWindow = [this](auto handler, const auto& details) {
        if (SdlWindow* window = WindowOf(details.windowID))
            (window->*handler)(details);
    };
    switch (event.type) {
    case SDL_QUIT: return PostToAll(MessageId::Close);
    case SDL_DISPLAYEVENT: return PostToAll(MessageId::DisplayChange);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return toWindow(&SdlWindow::OnKey, event.key);
    case SDL_TEXTINPUT: return toWindow(&SdlWindow::OnText, event.text);
    case SDL_MOUSEMOTION: return toWindow(&SdlWindow::OnMotion, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return toWindow(&SdlWindow::OnButton, event.button);
    case SDL_MOUSEWHEEL: return toWindow(&SdlWindow::OnWheel, event.wheel);
    case SDL_WINDOWEVENT:
        if (SdlWindow* window = WindowOf(event.window.windowID))
            OnWindowEvent(*window, event.window);
        return;
    default: return;
    }
}

void SdlDesktop::OnWindowEvent(SdlWindow& window, const SDL_WindowEvent& event)
{
    if (const Size frame = window.FrameSize(); frame != Size{})
        m_FrameSize = frame;

    // A loss that has been made good by now, or that only passed the focus to another window of ours, is none.
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        SetActiveWindow(window.Id());
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && window.IsActive() && !SDL_GetKeyboardFocus())
        SetActiveWindow(0);
    else
        window.OnWindowEvent(event);
}

void SdlDesktop::PostToAll(MessageId id)
{
    for (WindowBase* window : Windows())
        window->Post({.id = id});
}

SdlWindow* SdlDesktop::WindowOf(uint32_t sdlId) const
{
    for (WindowBase* window : Windows()) {
        if (SDL_GetWindowID(SdlWindow::From(*window).Handle()) == sdlId)
            return &SdlWindow::From(*window);
    }
    return nullptr;
}

SDL_DisplayMode SdlDesktop::DesktopMode()
{
    SDL_DisplayMode mode{};
    if (StartVideo())
        SDL_GetDesktopDisplayMode(0, &mode);
    return mode;
}

Size SdlDesktop::ScreenSize()
{
    const SDL_DisplayMode mode = DesktopMode();
    return {mode.w, mode.h};
}

int SdlDesktop::RefreshRate()
{
    return DesktopMode().refresh_rate;
}

Rect SdlDesktop::WorkArea()
{
    SDL_Rect area{};
    if (StartVideo())
        SDL_GetDisplayUsableBounds(0, &area);
    return {area.x, area.y, area.w, area.h};
}

bool SdlDesktop::HasScreenKeyboard()
{
    return StartVideo() && SDL_HasScreenKeyboardSupport();
}

void SdlDesktop::SetCursor(CursorId id)
{
    if (!StartVideo())
        return;
    SDL_ShowCursor(id == CursorId::None ? SDL_DISABLE : SDL_ENABLE);
    if (id == CursorId::None)
        return;

    SdlPointer<SDL_Cursor>& cursor = m_Cursors[id];
    if (!cursor)
        cursor = MakeCursor(id);
    if (cursor.get() != SDL_GetCursor())
        SDL_SetCursor(cursor.get());
}

std::string SdlDesktop::GetClipboardText()
{
    const SdlPointer<char> text(StartVideo() ? SDL_GetClipboardText() : nullptr);
    return text ? text.get() : "";
}

void SdlDesktop::SetClipboardText(std::string_view text)
{
    if (StartVideo())
        SDL_SetClipboardText(std::string(text).c_str());
}

void SdlDesktop::ShowMessageBox(const MessageBox& box, Window* owner)
{
    m_System.WriteError(Transcript(box));
    if (!StartVideo() || IsInvisible(VideoDriver()))
        return;

    // SDL would draw a carriage return as a box.
    std::string text = box.text;
    std::erase(text, '\r');
    SDL_ShowSimpleMessageBox(FlagsOf(box.icon), box.title.c_str(), text.c_str(),
                             owner ? SdlWindow::From(*owner).Handle() : nullptr);
}

} // namespace Os
