/*
 * Builds the services of the SDL platform together, hands out references to them and takes them
 * down before SDL itself. The references are good only as long as the SdlPlatform lives.
 */
#include "platform/sdl/SdlPlatform.h"

#include "platform/SettingsStore.h"
#include "platform/sdl/PosixClock.h"
#include "platform/sdl/PosixSystem.h"
#include "platform/sdl/PosixThreads.h"
#include "platform/sdl/SdlDesktop.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlSoundCard.h"
#include "platform/sdl/UserFolders.h"
#include "platform/sdl/X11ScreenSaver.h"

namespace Os {

// The order matters, for members are built from top to bottom and destroyed in reverse. The
// desktop takes the clock and the system, and the display and screen saver take the desktop, so
// each stands below what it uses.
struct SdlPlatform::Services {
    PosixClock clock;
    PosixThreads threads;
    PosixSystem system;
    SdlDesktop desktop{clock, system, UserRuntimeFolder()};
    SdlDisplay display{desktop};
    X11ScreenSaver screenSaver{clock, desktop};
    SettingsStore settings{UserConfigFolder() + "/gravenhollow/registry.txt"};
    SdlSoundCard soundCard;
};

SdlPlatform::SdlPlatform()
    : m_pServices(std::make_unique<Services>())
{
}

SdlPlatform::~SdlPlatform()
{
    // The sound card may still hold SDL's audio subsystem, which has to be given back before
    // SDL_Quit.
    m_pServices.reset();
    SDL_Quit();
}

Clock& SdlPlatform::GetClock()
{
    return m_pServices->clock;
}

Threads& SdlPlatform::GetThreads()
{
    return m_pServices->threads;
}

System& SdlPlatform::GetSystem()
{
    return m_pServices->system;
}

Desktop& SdlPlatform::GetDesktop()
{
    return m_pServices->desktop;
}

Display& SdlPlatform::GetDisplay()
{
    return m_pServices->display;
}

ScreenSaver& SdlPlatform::GetScreenSaver()
{
    return m_pServices->screenSaver;
}

SettingsStore& SdlPlatform::GetSettings()
{
    return m_pServices->settings;
}

std::unique_ptr<SoundOutput> SdlPlatform::OpenSoundOutput()
{
    return m_pServices->soundCard.Open();
}

} // namespace Os
