// The platform that players run on: SDL2, POSIX and X11.
#pragma once

#include "platform/Platform.h"

#include <memory>

namespace Os {

class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    Clock& GetClock() override;
    Threads& GetThreads() override;
    System& GetSystem() override;
    Desktop& GetDesktop() override;
    Display& GetDisplay() override;
    ScreenSaver& GetScreenSaver() override;
    SettingsStore& GetSettings() override;
    std::unique_ptr<SoundOutput> OpenSoundOutput() override;

private:
    // Out of sight, so that the users of this header need none of SDL's.
    struct Services;

    std::unique_ptr<Services> m_pServices;
};

} // namespace Os
