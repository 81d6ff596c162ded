// Keeps parts of SDL, such as SDL_INIT_AUDIO, initialised for as long as it lives. SDL counts the users.
#pragma once

#include <SDL.h>

#include <memory>

namespace Os {

class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t parts)
        : m_iParts(SDL_InitSubSystem(parts) == 0 ? parts : 0)
    {
    }
    ~SdlSubsystem() { SDL_QuitSubSystem(m_iParts); }

    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    explicit operator bool() const { return m_iParts != 0; }

private:
    uint32_t m_iParts;
};

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class Object>
using SdlPointer = std::unique_ptr<Object, SdlDeleter>;

} // namespace Os
