// When the program runs as a screen saver, this sees every message first. It closes the window at the first real sign
// of the user, after asking for the password where the system leaves that to the screen saver.
#pragma once

#include "platform/Message.h"
#include "platform/ScreenSaver.h"

namespace Fw {

class AppBase;

class ScreenSaverGuard {
public:
    explicit ScreenSaverGuard(AppBase& app);

    // True when nobody else is to see the message.
    bool Swallows(Os::Window& window, const Os::Message& message);
    void NoteMonitorPowerRequest();

private:
    void Arm();
    bool IsIdleTremor(Os::Point position);
    void OnUserBack(Os::Window& window, Os::MessageId sign);
    bool VerifyPassword(Os::Window& window);

    AppBase& m_App;
    bool m_bArmed = false;
    bool m_bPassive = false; // while the password is asked for, and once the close is on its way
    Os::Point m_LastPointer;
    int m_iMoveCount = 0;
    uint32_t m_iMonitorPowerTick = 0;
    Os::ScreenSaver::PasswordCheck m_PasswordCheck;
};

} // namespace Fw
