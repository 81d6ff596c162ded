/*
 * Turns queued window messages into widget calls, application state and demo records. FrameLoop
 * calls ProcessDeferredMessages once in each step of its message phase, and Dispatch picks the
 * handler. Input is recorded before the widgets see it, so that the record precedes whatever the
 * input sets off. The timer does double duty: its last tick dates the user's input, and a long gap
 * between ticks marks a stall.
 */
#include "framework/app/InputDispatcher.h"

#include "framework/app/AppParts.h"
#include "framework/app/ButtonMessages.h"
#include "framework/app/Ticks.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Keys.h"

namespace Fw {
namespace {

using Id = Os::MessageId;
using Type = DemoRecord::Type;

// A gap between two timer messages that means the program was held up.
constexpr uint32_t kStall = 500;

} // namespace

InputDispatcher::InputDispatcher(AppBase& app)
    : m_App(app)
{
}

void InputDispatcher::StartTimer(uint32_t now)
{
    // Must be set before NoteUserInput, which passes this tick on.
    m_iLastTimerTick = now;
    NoteUserInput();
}

bool InputDispatcher::ProcessDeferredMessages()
{
    AppParts& parts = m_App.Parts();
    const std::optional<Os::Message> message = parts.queue.Pop();
    if (!message)
        return false;

    // A close counts even during playback. Other live messages are taken out and dropped then, so
    // that they do not mix with the recorded input.
    if (message->id == Id::Close) {
        Record({.type = Type::Close});
        m_bCloseRequested = true;
        m_App.Shutdown();
    } else if (!parts.player.IsPlaying()) {
        Dispatch(*message);
    }
    // While this is true, FrameLoop stays in its message phase, and no update starts before the
    // queue is empty.
    return !parts.queue.IsEmpty();
}

void InputDispatcher::Dispatch(const Os::Message& message)
{
    WidgetManager& widgets = m_App.GetWidgetManager();
    switch (message.id) {
    case Id::ActivateApp: return OnActivateApp(message);
    case Id::Move: return OnMove(message);
    case Id::Size: return OnSize(message);
    case Id::Timer: return OnTimer();
    case Id::SystemColorChange:
    case Id::DisplayChange: widgets.SysColorChangedAll(); return widgets.MarkAllDirty();
    case Id::KeyDown:
    case Id::SystemKeyDown: return OnKeyDown(message);
    case Id::KeyUp:
    case Id::SystemKeyUp:
        NoteUserInput();
        Record({.type = Type::KeyUp, .value = message.value});
        return widgets.KeyUp(message.value);
    case Id::Char:
        NoteUserInput();
        Record({.type = Type::Character, .value = message.value});
        return widgets.KeyChar(char(message.value));
    case Id::MouseWheel:
        Record({.type = Type::MouseWheel, .value = message.value / Os::kWheelNotch});
        return widgets.MouseWheel(message.value / Os::kWheelNotch);
    default: return OnMouse(message);
    }
}

void InputDispatcher::OnActivateApp(const Os::Message& message)
{
    if (!IsForMainWindow(message))
        return;
    Record({.type = Type::Activation, .flag = message.value != 0});
    if (!m_App.Parts().lifecycle.IsSilenced() && !m_App.IsShutdown())
        m_App.Parts().activity.ApplyActivation();
}

void InputDispatcher::OnMove(const Os::Message& message)
{
    const Os::Window* window = m_App.Parts().window.Get();
    // IsForMainWindow has to come first, since it also establishes that the window pointer is not
    // null.
    if (IsForMainWindow(message) && m_App.Settings().windowed && !window->IsMinimised())
        m_App.Settings().preferredPosition = {window->Position().x, window->Position().y};
}

void InputDispatcher::OnSize(const Os::Message& message)
{
    const auto change = message.ValueAs<Os::SizeChange>();
    if (IsForMainWindow(message)) {
        Record({.type = Type::Minimised, .flag = change == Os::SizeChange::Minimised});
        m_App.Parts().activity.SetMinimised(change == Os::SizeChange::Minimised);
    }
    if (change == Os::SizeChange::Maximised)
        m_App.SwitchScreenModeWindowed(false);
}

void InputDispatcher::OnKeyDown(const Os::Message& message)
{
    NoteUserInput();
    // Alt+Enter arrives as the system variant of Return. It returns before the key is recorded or
    // passed to a widget; when the mode is forced, it is handled as an ordinary key.
    const bool isAltEnter = message.id == Id::SystemKeyDown && message.value == Os::Key::Return;
    if (isAltEnter && !m_App.Parts().modes.IsModeForced())
        return m_App.ToggleFullScreen();

    Record({.type = Type::KeyDown, .value = message.value});
    m_App.GetWidgetManager().KeyDown(message.value);
}

void InputDispatcher::OnTimer()
{
    AppParts& parts = m_App.Parts();
    if (parts.lifecycle.IsSilenced() || !parts.lifecycle.IsRunning())
        return;

    const uint32_t now = Ticks();
    // A gap of 500 milliseconds is no stall, one of 501 is. The stall's tick goes to the time-out
    // check along with the current one.
    if (now - m_iLastTimerTick > kStall)
        m_iLastStallTick = now;
    m_iLastTimerTick = now;

    parts.urls.CheckTimeOut(now, m_iLastStallTick);
    // Mouse messages can only report the pointer as inside, so this poll is what notices that it
    // has left.
    SetMouseIn(parts.window.Get() && parts.window.Get()->IsPointerInside());
}

void InputDispatcher::OnMouse(const Os::Message& message)
{
    if (m_App.Parts().lifecycle.IsSilenced())
        return;

    WidgetManager& widgets = m_App.GetWidgetManager();
    // The remapped point is both recorded and given to the widgets, so the two agree.
    const TPoint at = widgets.RemapMouse({message.position.x, message.position.y});
    NoteUserInput();
    Record({.type = Type::MousePosition, .position = at});
    // Every mouse message counts as a move first, so that the widgets know the position before a
    // press or release.
    widgets.MouseMove(at.x, at.y);
    SetMouseIn(true);
    m_App.OnMouseMessage(uint32_t(message.id));

    const std::optional<ButtonChange> button = ButtonChangeOf(message.id);
    if (!button)
        return;

    Record({.type = Type::MouseButton, .flag = button->down, .value = button->clickCode});
    // The button's own bit is masked out because the widgets have not been told of the change yet.
    // With left and right down, releasing left leaves the right bit and the capture stays;
    // releasing right then leaves 0 and ends it.
    const int otherButtons = widgets.GetDownButtons() & ~MouseClick::Decode(button->clickCode).ButtonBit();
    if (button->down || otherButtons == 0)
        m_App.Parts().window.CaptureMouse(button->down);
    if (button->down)
        widgets.MouseDown(at.x, at.y, button->clickCode);
    else
        widgets.MouseUp(at.x, at.y, button->clickCode);
}

void InputDispatcher::SetMouseIn(bool mouseIn)
{
    // Only a change gets through, so repeated reports add no records.
    if (mouseIn == m_App.IsMouseIn())
        return;
    Record({.type = mouseIn ? Type::MouseEnter : Type::MouseLeave});
    m_App.Parts().activity.SetMouseIn(mouseIn);
}

void InputDispatcher::NoteUserInput()
{
    // Input is dated by the last timer message and not by the clock, so it can appear slightly
    // older than it is.
    m_App.Parts().idle.NoteUserInput(m_iLastTimerTick);
}

void InputDispatcher::Record(const DemoRecord& record)
{
    m_App.Parts().recorder.RecordInput(record);
}

// A message may have waited in the queue while its window was replaced.
bool InputDispatcher::IsForMainWindow(const Os::Message& message) const
{
    const Os::Window* window = m_App.Parts().window.Get();
    return window && window->Id() == message.window;
}

} // namespace Fw
