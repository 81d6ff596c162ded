// The platform of the tests: virtual time, threads that take turns, no screen, and folders of its own.
// `Testing::ScriptedPlatform platform;` in a test or a fixture is all it takes. To run a whole program on
// it, see ProgramRun.
#pragma once

#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "tests/support/Scheduler.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedDisplay.h"
#include "tests/support/ScriptedScreenSaver.h"
#include "tests/support/ScriptedSoundCard.h"
#include "tests/support/ScriptedSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualClock.h"

namespace Testing {

struct PlatformOptions {
    // The game seeds its random numbers from the clock, so this picks the seed too.
    uint32_t startTicks = 100'000'000;

    // Holds the profile, the registry and the single-instance lock. Platforms that are given the same folder
    // are one user's runs. A fresh one when empty.
    std::string home;

    // Where the executable seems to lie, with its data. An empty folder when not given.
    std::string programFolder;
};

// While it lives it is Os::Current(), and the working folder is an empty one of its own.
class ScriptedPlatform final : public Os::Platform {
public:
    explicit ScriptedPlatform(const PlatformOptions& options = {});
    ~ScriptedPlatform() override;

    VirtualClock& GetClock() override { return m_Clock; }
    Scheduler& GetThreads() override { return m_Scheduler; }
    ScriptedSystem& GetSystem() override { return m_System; }
    ScriptedDesktop& GetDesktop() override { return m_Desktop; }
    ScriptedDisplay& GetDisplay() override { return m_Display; }
    ScriptedScreenSaver& GetScreenSaver() override { return m_ScreenSaver; }
    Os::SettingsStore& GetSettings() override { return m_Settings; }
    std::unique_ptr<Os::SoundOutput> OpenSoundOutput() override { return m_SoundCard.Open(); }
    ScriptedSoundCard& GetSoundCard() { return m_SoundCard; }

    const std::string& Home() const { return m_strHome; }
    const std::string& ProgramFolder() const { return m_strProgramFolder; }

    // The working folder at the start, and the program folder unless another was given.
    const TempFolder& Files() const { return m_Files; }

private:
    std::string m_strOuterWorkingFolder;
    TempFolder m_Files;
    TempFolder m_FreshHome;
    std::string m_strHome;
    std::string m_strProgramFolder;
    Scheduler m_Scheduler;
    VirtualClock m_Clock;
    ScriptedSystem m_System;
    ScriptedDesktop m_Desktop;
    ScriptedDisplay m_Display;
    ScriptedScreenSaver m_ScreenSaver;
    Os::SettingsStore m_Settings;
    ScriptedSoundCard m_SoundCard{m_Clock};
    Os::PlatformScope m_Scope{*this};
};

} // namespace Testing
