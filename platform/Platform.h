// Everything the program needs of the machine it runs on, as a handful of small services.
#pragma once

#include <memory>

namespace Os {

class Clock;
class Desktop;
class Display;
class ScreenSaver;
class SettingsStore;
class SoundOutput;
class System;
class Threads;

class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& GetClock() = 0;
    virtual Threads& GetThreads() = 0;
    virtual System& GetSystem() = 0;
    virtual Desktop& GetDesktop() = 0;
    virtual Display& GetDisplay() = 0;
    virtual ScreenSaver& GetScreenSaver() = 0;
    virtual SettingsStore& GetSettings() = 0;

    // Null when there is no sound card. The first call must come from the main thread.
    virtual std::unique_ptr<SoundOutput> OpenSoundOutput() = 0;
};

// The platform of the process. Asking outside a PlatformScope is a bug and aborts.
Platform& Current();
bool HasCurrent();

// Makes a platform the current one for as long as it lives. Scopes nest.
class PlatformScope {
public:
    explicit PlatformScope(Platform& platform);
    ~PlatformScope();

    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    Platform* m_pOuter;
};

} // namespace Os
