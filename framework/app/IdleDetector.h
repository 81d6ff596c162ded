// Notices when the user has been away for so long that the system's screen saver is about to start. The game then
// stands still until the user is back.
#pragma once

#include <cstdint>

namespace Fw {

class AppBase;

class IdleDetector {
public:
    explicit IdleDetector(AppBase& app);

    bool IsScreenSaverActive() const { return m_bActive; }
    void NoteUserInput(uint32_t tick) { m_iLastInputTick = tick; }
    // Cheap enough for every frame.
    void Poll(uint32_t now);

    // What the system may do to the screen.
    bool AllowsScreenSaver() const;
    bool AllowsMonitorPowerSave() const;
    // To be called when either may have changed.
    void TellSystem() const;

private:
    void CheckIdleScreenSaver(uint32_t now);
    void ReadSettings();

    AppBase& m_App;
    bool m_bActive = false;
    bool m_bEnabled = true;
    uint32_t m_iTimeOut = 60'000;
    uint32_t m_iLastInputTick = 0;
    uint32_t m_iLastCheckTick = 0;
    uint32_t m_iLastSettingsTick = 0;
};

} // namespace Fw
