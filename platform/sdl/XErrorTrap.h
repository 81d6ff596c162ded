// Keeps an X error from ending the program while it is in scope.
//
// Xlib ends the program on an error that nobody handles. An X server whose GL driver cannot be loaded answers SDL's
// requests for a GL context or visual with such errors, some of them after SDL has stopped listening. That only means
// that OpenGL is not to be had, and the software renderer takes over, so the trap notes them instead.
#pragma once

#include "platform/sdl/SdlSubsystem.h"

namespace Os {

class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();

    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether an error came since the trap was set. Errors come in late, so the window's server is asked to catch up
    // first; without a window on X11 only what has come in counts.
    bool HasCaught(SDL_Window* window) const;
};

} // namespace Os
