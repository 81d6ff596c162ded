#include "platform/sdl/XErrorTrap.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace Os {

namespace {

// The handler is the process's, not a display's. Only the main thread makes windows and contexts.
std::atomic<bool> gCaught = false;
int (*gOuterHandler)(::Display*, XErrorEvent*) = nullptr;

int Note(::Display*, XErrorEvent*)
{
    gCaught = true;
    return 0;
}

::Display* DisplayOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

} // namespace

XErrorTrap::XErrorTrap()
{
    gCaught = false;
    gOuterHandler = XSetErrorHandler(Note);
}

XErrorTrap::~XErrorTrap()
{
    XSetErrorHandler(gOuterHandler);
}

bool XErrorTrap::HasCaught(SDL_Window* window) const
{
    if (::Display* display = DisplayOf(window))
        XSync(display, False);
    return gCaught;
}

} // namespace Os
