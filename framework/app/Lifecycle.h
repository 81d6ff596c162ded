// The course of a run: made, initialised, running, shut down, taken apart.
#pragma once

#include "platform/Threads.h"

#include <atomic>
#include <string>

namespace Fw {

class AppBase;

class Lifecycle {
public:
    explicit Lifecycle(AppBase& app);

    // The first and the last are the bodies of the application's constructor and destructor.
    void SetUp();
    void Init();
    void Run();
    void Shutdown();
    void TearDown();

    void Quit() { m_bShutdown = true; }
    void HideAndSilence();

    bool IsInitialised() const { return m_bInitialised; }
    bool IsRunning() const { return m_bRunning; }
    bool IsSilenced() const { return m_bSilenced; }
    bool IsShutdown() const { return m_bShutdown; }
    // By another thread, which leaves the work to the main loop.
    bool IsShutdownRequested() const { return m_bShutdownRequested; }

    void NoteCommandLineParsed() { m_bCommandLineParsed = true; }
    uint32_t GetRandomSeed() const { return m_iRandomSeed; }
    // Milliseconds since the application was made.
    uint32_t GetAge() const;
    std::string DescribeProgram() const;

private:
    void RequireMediaSupport();
    void ChooseAppDataFolder();
    void EnterWorkingFolder();
    void LoadRecording();
    void SeedGenerators();
    void OpenWindow();
    void StartSound();
    void ReportStatistics(uint32_t milliseconds) const;

    AppBase& m_App;
    uint32_t m_iTimeLoaded;
    std::atomic<Os::ThreadId> m_iPrimaryThread = 0;
    uint32_t m_iRandomSeed = 0;
    bool m_bCommandLineParsed = false;
    bool m_bInitialised = false;
    bool m_bRunning = false;
    bool m_bSilenced = false;
    std::atomic<bool> m_bShutdown = false;
    std::atomic<bool> m_bShutdownRequested = false;
};

} // namespace Fw
