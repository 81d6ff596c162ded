/*
 * Watches the window's messages for the return of the user. Creation arms the guard; a key, a
 * button, a loss of activation, a close or enough mouse movement then leads to OnUserBack, which
 * may ask for the password before it posts the Close. While m_bPassive is set, messages pass
 * through untouched.
 */
#include "framework/app/ScreenSaverGuard.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/base/Environment.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <utility>

namespace Fw {
namespace {

using Id = Os::MessageId;

// Three changes of position are swallowed, and the fourth counts as the user.
constexpr int kMovesToWake = 4;
// In milliseconds, compared with an unsigned difference that survives the wrap of the ticks.
constexpr uint32_t kPowerDownGrace = 1000;

bool IsPress(Id id)
{
    return id == Id::KeyDown || id == Id::SystemKeyDown || id == Id::LeftDown || id == Id::RightDown
           || id == Id::MiddleDown;
}

bool LeadsAway(Os::SystemCommand command)
{
    using enum Os::SystemCommand;
    return command == NextWindow || command == PreviousWindow || command == Close || command == ScreenSave;
}

bool IsPasswordWanted()
{
    const auto setting = Os::Current().GetSettings().Read("Control Panel\\Desktop", "ScreenSaveUsePassword");
    return setting && setting->AsNumber().value_or(0) != 0;
}

} // namespace

ScreenSaverGuard::ScreenSaverGuard(AppBase& app)
    : m_App(app)
{
}

void ScreenSaverGuard::NoteMonitorPowerRequest()
{
    m_iMonitorPowerTick = Ticks();
}

bool ScreenSaverGuard::Swallows(Os::Window& window, const Os::Message& message)
{
    if (m_bPassive)
        return false;

    bool isUserBack = false;
    switch (message.id) {
    case Id::Create: Arm(); break;
    case Id::SystemCommand: return LeadsAway(message.ValueAs<Os::SystemCommand>());
    case Id::ActivateApp: m_App.Parts().activity.AnnounceForeground(message.value != 0); [[fallthrough]];
    case Id::Activate:
    case Id::FrameActivate: isUserBack = message.value == 0; break;
    case Id::MouseMove:
        if (IsIdleTremor(message.position))
            return true;
        isUserBack = true;
        break;
    default: isUserBack = message.id == Id::Close || IsPress(message.id);
    }
    if (isUserBack)
        OnUserBack(window, message.id);
    return false;
}

void ScreenSaverGuard::Arm()
{
    if (std::exchange(m_bArmed, true))
        return;

    // The starting point for IsIdleTremor, so that the first MouseMove counts only if the pointer
    // has really moved.
    m_LastPointer = Os::Current().GetDesktop().PointerPosition();
    if (!IsWin9x() || !IsPasswordWanted())
        return;
    m_PasswordCheck = Os::Current().GetScreenSaver().LoadPasswordCheck();
    if (m_PasswordCheck)
        Os::Current().GetScreenSaver().AnnounceRunning(true);
}

bool ScreenSaverGuard::IsIdleTremor(Os::Point position)
{
    // A MouseMove that reports the same position again is not counted.
    if (std::exchange(m_LastPointer, position) != position)
        ++m_iMoveCount;
    return m_iMoveCount < kMovesToWake;
}

void ScreenSaverGuard::OnUserBack(Os::Window& window, Id sign)
{
    // A monitor that powers down shakes the desktop up, but presses no keys.
    if (!IsPress(sign) && Ticks() - m_iMonitorPowerTick < kPowerDownGrace)
        return;

    if (m_PasswordCheck && m_App.Parts().lifecycle.IsInitialised() && !VerifyPassword(window)) {
        // A refused password starts the count afresh, so the mouse has to move four more times to
        // bring the question back.
        m_LastPointer = Os::Current().GetDesktop().PointerPosition();
        m_iMoveCount = 0;
        return;
    }
    // Set before the post, or the Close would count as another sign of the user and post a further
    // one.
    m_bPassive = true;
    window.Post({.id = Id::Close});
}

bool ScreenSaverGuard::VerifyPassword(Os::Window& window)
{
    Popups& popups = m_App.Parts().popups;
    popups.YieldScreen();
    // Messages that arrive while the question is open must not raise it again.
    m_bPassive = true;
    const bool accepted = m_PasswordCheck(window);
    m_bPassive = false;
    popups.ReclaimScreen();

    if (accepted) {
        Os::Current().GetScreenSaver().AnnounceRunning(false);
        m_PasswordCheck = nullptr;
    }
    return accepted;
}

} // namespace Fw
