/*
 * Receives the window's messages and decides whether the default handling still follows. The
 * screen saver guard may swallow a message; otherwise it is handled at once or, for the kinds that
 * DeferredQueue names, pushed to the queue for later. Defer filters before it queues: an open
 * popup, a character without a byte or the key hook keeps a message out. The Control and Alt state
 * is kept here for that hook until ClearKeysDown resets it.
 */
#include "framework/app/WindowProcedure.h"

#include "framework/app/AppParts.h"
#include "framework/app/KeyMessages.h"
#include "framework/base/Diagnostics.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Keys.h"

namespace Fw {
namespace {

using Id = Os::MessageId;
using Os::Handling;

Handling DoneIf(bool done)
{
    return done ? Handling::Done : Handling::Default;
}

} // namespace

WindowProcedure::WindowProcedure(AppBase& app)
    : m_App(app)
{
}

void WindowProcedure::ClearKeysDown()
{
    m_App.GetWidgetManager().ClearKeysDown();
    m_bControlDown = false;
    m_bAltDown = false;
}

Handling WindowProcedure::OnMessage(Os::Window& window, const Os::Message& message)
{
    if (m_App.Settings().screenSaverMode && m_App.Parts().screenSaverGuard.Swallows(window, message))
        return Handling::Done;

    // Does not use the message up: it still goes on to one of the two handlers below.
    if (message.id == Id::ActivateApp)
        OnActivateApp(message.value != 0);
    return DeferredQueue::IsDeferred(message.id) ? Defer(message) : HandleAtOnce(message);
}

Handling WindowProcedure::HandleAtOnce(const Os::Message& message)
{
    switch (message.id) {
    case Id::Paint: return OnPaint();
    case Id::EraseBackground: return Handling::Done;
    case Id::QueryOpen: return DoneIf(!m_App.CanRestoreWindow());
    case Id::SystemChar: return DoneIf(m_App.SwallowsSysChar(TypedByte(message).value_or(0)));
    case Id::SystemCommand: return OnSystemCommand(message.ValueAs<Os::SystemCommand>());
    case Id::SetCursor:
        if (!m_App.Parts().lifecycle.IsSilenced())
            m_App.EnforceCursor();
        return Handling::Done;
    case Id::Notify: m_App.HandleNotifyMessage(message.value, 0); return Handling::Done;
    case Id::Destroy: OutputDebug("DESTROYED HWND: %u\r\n", message.window); break;
    case Id::Enable: m_bDisabled = message.value == 0; break;
    case Id::EndSession: m_App.Shutdown(); break;
    case Id::HitTest: m_App.OnNcHitTest(); break;
    case Id::FramePress: m_App.ResetUpdateTiming(); break; // no burst of updates after dragging the window
    default: break;
    }
    return Handling::Default;
}

Handling WindowProcedure::OnPaint()
{
    const Lifecycle& lifecycle = m_App.Parts().lifecycle;
    if (!lifecycle.IsInitialised() || lifecycle.IsSilenced())
        return Handling::Default;
    // Between initialisation and running, the message is still taken, but no frame is presented.
    if (lifecycle.IsRunning())
        m_App.PresentFrame(nullptr);
    return Handling::Done;
}

Handling WindowProcedure::OnSystemCommand(Os::SystemCommand command)
{
    AppParts& parts = m_App.Parts();
    if (command == Os::SystemCommand::MonitorPower) {
        // Noted even when the request is refused below, since the guard ignores signs other than
        // presses for a while after it.
        parts.screenSaverGuard.NoteMonitorPowerRequest();
        if (!parts.idle.AllowsMonitorPowerSave())
            return Handling::Done;
    }
    if (command == Os::SystemCommand::ScreenSave && !parts.idle.AllowsScreenSaver())
        return Handling::Done;

    m_App.OnSysCommand();
    return Handling::Default;
}

void WindowProcedure::OnActivateApp(bool active)
{
    AppParts& parts = m_App.Parts();
    // During a playback the real focus does not change the active state, though the foreground is
    // still announced.
    if (!parts.player.IsPlaying())
        parts.activity.SetActive(active);
    parts.activity.AnnounceForeground(active);
    OutputDebug("WM_ACTIVATEAPP = %d %d\n", 0, active);
}

Handling WindowProcedure::Defer(Os::Message message)
{
    AppParts& parts = m_App.Parts();
    if (parts.popups.IsOpen())
        return Handling::Default;

    if (message.id == Id::Char) {
        const std::optional<char> typed = TypedByte(message);
        if (!typed)
            return Handling::Done;
        // Goes through uint8_t, so that a byte such as 0xE9 becomes 233 and not a negative number.
        message.value = uint8_t(*typed);
    }
    if (IsSwallowedByHook(message))
        return Handling::Done;
    // The keys are offered in addition to being queued.
    if (parts.player.IsPlaying())
        OfferToPlaybackKeys(message);
    // Queued before the switch, so a message that gets this far reaches the queue whatever is
    // returned.
    parts.queue.Push(message);

    switch (message.id) {
    case Id::Size:
        // The flag changes at once, without waiting for the queue.
        parts.window.SetPhysicallyMinimised(message.ValueAs<Os::SizeChange>() == Os::SizeChange::Minimised);
        return Handling::Default;
    case Id::SystemKeyDown: return DoneIf(message.value != Os::Key::F4); // Alt+F4 is the desktop's to handle
    // The default handling would destroy the window at once.
    case Id::Close: m_App.CloseHook(); return Handling::Done;
    default: return Handling::Default;
    }
}

bool WindowProcedure::IsSwallowedByHook(const Os::Message& message)
{
    const bool down = IsKeyDownMessage(message);
    if (!down && !IsKeyUpMessage(message))
        return false;

    // Updated before the hook is asked, so a press of Control itself already reports it as down.
    // Releases update the state but are never swallowed.
    if (message.value == Os::Key::Control)
        m_bControlDown = down;
    if (message.value == Os::Key::Alt)
        m_bAltDown = down;
    return down && m_App.KeyDownHook(message.value, m_bControlDown, m_bAltDown);
}

void WindowProcedure::OfferToPlaybackKeys(const Os::Message& message)
{
    if (message.id == Id::Char)
        m_App.Parts().controls.OnCharacter(message.value);
    else if (IsKeyDownMessage(message))
        m_App.DebugKeyDown(message.value);
}

} // namespace Fw
