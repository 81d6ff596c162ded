/*
 * Asks the X server about its screen saver and the user's idle time, while allowing or preventing
 * the saver goes through SDL. The queries share one connection, which Server makes at the first of
 * them and then keeps. Where there is none, they report a saver that is disabled and not running,
 * and no time of input.
 */
#include "platform/sdl/X11ScreenSaver.h"

#include "platform/Clock.h"
#include "platform/sdl/SdlDesktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace Os {

// A connection of our own, since SDL lends its one only through a window.
class X11ScreenSaver::Connection {
public:
    explicit Connection(bool onX11)
        : m_pDisplay(onX11 ? XOpenDisplay(nullptr) : nullptr, XCloseDisplay)
    {
        int firstEvent = 0;
        int firstError = 0;
        // Without the extension the connection is dropped, so the queries need only check for
        // null.
        if (m_pDisplay && !XScreenSaverQueryExtension(m_pDisplay.get(), &firstEvent, &firstError))
            m_pDisplay.reset();
    }

    int TimeoutSeconds() const
    {
        int timeout = 0;
        int unused = 0;
        if (m_pDisplay)
            XGetScreenSaver(m_pDisplay.get(), &timeout, &unused, &unused, &unused);
        return timeout;
    }

    std::optional<XScreenSaverInfo> Query() const
    {
        XScreenSaverInfo info{};
        if (!m_pDisplay || !XScreenSaverQueryInfo(m_pDisplay.get(), DefaultRootWindow(m_pDisplay.get()), &info))
            return std::nullopt;
        return info;
    }

private:
    // Os has a Display of its own, hence the "::" for Xlib's. XCloseDisplay is not called for a
    // null pointer.
    std::unique_ptr<::Display, decltype(&XCloseDisplay)> m_pDisplay;
};

X11ScreenSaver::X11ScreenSaver(Clock& clock, SdlDesktop& desktop)
    : m_Clock(clock)
    , m_Desktop(desktop)
{
}

X11ScreenSaver::~X11ScreenSaver() = default;

X11ScreenSaver::Connection& X11ScreenSaver::Server()
{
    // Made once, even if it comes out empty: a missing server is not tried again.
    if (!m_pConnection)
        m_pConnection = std::make_unique<Connection>(m_Desktop.VideoDriver() == "x11");
    return *m_pConnection;
}

ScreenSaver::Settings X11ScreenSaver::GetSettings()
{
    const int timeout = Server().TimeoutSeconds();
    return {.enabled = timeout > 0, .timeoutSeconds = timeout};
}

bool X11ScreenSaver::IsRunning()
{
    const std::optional<XScreenSaverInfo> info = Server().Query();
    return info && info->state == ScreenSaverOn;
}

std::optional<uint32_t> X11ScreenSaver::LastInputTick()
{
    const std::optional<XScreenSaverInfo> info = Server().Query();
    if (!info)
        return std::nullopt;
    // The idle time is in milliseconds, and the ticks must be too. The subtraction may wrap: tick
    // 1000 with 3000 idle gives 4294965296, and in 32 bits 1500 minus that is still 3500.
    return m_Clock.Ticks() - static_cast<uint32_t>(info->idle);
}

void X11ScreenSaver::Allow(bool allowed)
{
    if (!m_Desktop.StartVideo())
        return;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace Os
