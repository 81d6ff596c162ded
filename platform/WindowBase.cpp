/*
 * Turns input into messages and keeps a window's ties to its desktop. Whatever goes through Post
 * waits in the desktop's queue, while Create and Destroy are delivered at once, inside Open and
 * Close. Open must come first, for it obtains the id that stamps each message and that the desktop
 * compares to tell which window is active.
 */
#include "platform/WindowBase.h"

#include "platform/Clock.h"
#include "platform/DesktopBase.h"
#include "platform/Keys.h"

namespace Os {
namespace {

// 0 for none.
char32_t ControlCharacter(int key, KeyModifiers held)
{
    if (key == Key::Backspace || key == Key::Tab || key == Key::Return || key == Key::Escape)
        return key;
    // Letters become 1 to 26, so Control+C gives 'C' - 'A' + 1 = 3. With Alt held as well there is
    // none, since that pair may be typing an ordinary character.
    return held.control && !held.alt && key >= 'A' && key <= 'Z' ? key - 'A' + 1 : 0;
}

bool IsSystemKey(int key, KeyModifiers held)
{
    // Alt counts as held during its own press and release, whatever the modifiers say.
    held.alt |= key == Key::Alt;
    return held.MakeSystemKeys() || key == Key::F10;
}

} // namespace

WindowBase::WindowBase(DesktopBase& desktop, WindowListener& listener)
    : m_Desktop(desktop)
    , m_pListener(&listener)
{
}

void WindowBase::Open()
{
    // Create carries the id, so the window has to be registered before it is delivered.
    m_iId = m_Desktop.Add(*this);
    m_Desktop.Deliver({.id = MessageId::Create, .window = m_iId});
    if (IsFullScreen()) {
        Show();
        Activate();
    }
}

void WindowBase::Close()
{
    // Destroy goes out while the desktop still knows the window; after Remove the id would lead
    // nowhere.
    m_Desktop.Deliver({.id = MessageId::Destroy, .window = m_iId});
    m_Desktop.Remove(*this);
}

void WindowBase::Post(Message message)
{
    message.window = m_iId;
    m_Desktop.m_Queue.push_back(message);
}

void WindowBase::SetTimer(uint32_t milliseconds)
{
    m_iTimerInterval = milliseconds;
    m_iTimerStart = m_Desktop.m_Clock.Ticks();
}

bool WindowBase::TakeDueTimer()
{
    // Unsigned subtraction keeps this right when the tick counter wraps round to 0.
    const uint32_t elapsed = m_Desktop.m_Clock.Ticks() - m_iTimerStart;
    if (m_iTimerInterval == 0 || elapsed < m_iTimerInterval)
        return false;
    // With an interval of 100 and 250 elapsed, the start moves on by 200: one beat is reported and
    // the next is due in 50, still in step.
    m_iTimerStart += elapsed - elapsed % m_iTimerInterval; // missed beats are not made up
    return true;
}

void WindowBase::Activate()
{
    RaiseAndFocus();
    m_Desktop.SetActiveWindow(m_iId);
}

bool WindowBase::IsActive() const
{
    return m_Desktop.m_iActiveWindow == m_iId;
}

void WindowBase::PostKeyDown(int key, KeyModifiers held)
{
    Post({.id = IsSystemKey(key, held) ? MessageId::SystemKeyDown : MessageId::KeyDown, .value = key});
    if (const char32_t character = ControlCharacter(key, held))
        PostCharacter(character, held);
}

void WindowBase::PostKeyUp(int key, KeyModifiers held)
{
    Post({.id = IsSystemKey(key, held) ? MessageId::SystemKeyUp : MessageId::KeyUp, .value = key});
}

void WindowBase::PostCharacter(char32_t character, KeyModifiers held)
{
    Post({.id = held.MakeSystemKeys() ? MessageId::SystemChar : MessageId::Char, .value = static_cast<int>(character)});
}

void WindowBase::PostMouse(MessageId id, Point position, int value)
{
    // Queued ahead of the mouse message itself, so the listener meets them in this order.
    Post({.id = MessageId::HitTest, .position = position});
    Post({.id = MessageId::SetCursor, .position = position});
    Post({.id = id, .value = value, .position = position});
}

void WindowBase::PostSize(SizeChange change)
{
    Post({.id = MessageId::Size, .value = static_cast<int>(change)});
}

void WindowBase::HandleByDefault(const Message& message)
{
    const auto isCommand = [&](SystemCommand command) {
        return message.id == MessageId::SystemCommand && message.ValueAs<SystemCommand>() == command;
    };
    const bool isAltF4 = message.id == MessageId::SystemKeyDown && message.value == Key::F4;
    if (isAltF4 || isCommand(SystemCommand::Close))
        Post({.id = MessageId::Close});
    else if (isCommand(SystemCommand::Minimise))
        Minimise();
}

} // namespace Os
