#include "platform/DesktopBase.h"

#include "platform/WindowBase.h"

#include <utility>

namespace Os {

DesktopBase::DesktopBase(Clock& clock, std::string runtimeFolder)
    : m_Clock(clock)
    , m_Instance(std::move(runtimeFolder))
{
}

bool DesktopBase::PumpMessage()
{
    FillQueue();
    if (m_Queue.empty()) {
        m_bTimersServed = false;
        return false;
    }
    const Message message = m_Queue.front();
    m_Queue.pop_front();
    NoteInput(message);
    Deliver(message);
    return true;
}

// Timers come last and only once, or a listener slower than its timer would keep the queue from emptying.
void DesktopBase::FillQueue()
{
    while (m_Queue.empty() && TakeEvent()) {}
    if (!m_Queue.empty() || std::exchange(m_bTimersServed, true))
        return;

    if (!m_vWindows.empty() && m_Instance.TakeNotification())
        m_vWindows.front()->Post({.id = MessageId::Notify});
    for (WindowBase* window : m_vWindows) {
        if (window->TakeDueTimer())
            window->Post({.id = MessageId::Timer});
    }
}

bool DesktopBase::IsKeyDown(int key)
{
    return static_cast<size_t>(key) < kKeyCount && m_KeysDown[key];
}

void DesktopBase::NoteInput(const Message& message)
{
    const bool down = message.id == MessageId::KeyDown || message.id == MessageId::SystemKeyDown;
    const bool up = message.id == MessageId::KeyUp || message.id == MessageId::SystemKeyUp;
    if ((down || up) && static_cast<size_t>(message.value) < kKeyCount)
        m_KeysDown[message.value] = down;
    if (message.id >= MessageId::MouseMove && message.id <= MessageId::MiddleDoubleClick)
        m_Pointer = message.position;
}

void DesktopBase::SetActiveWindow(WindowId id)
{
    if (id == m_iActiveWindow)
        return;

    // The sound device is made anew only after a deactivation, and a window on its way out has no listener.
    if (std::exchange(m_bOwesDeactivation, false))
        DeliverToAll({.id = MessageId::ActivateApp, .value = 0});

    const WindowId previous = std::exchange(m_iActiveWindow, id);
    if (id == 0)
        m_KeysDown.reset();
    Deliver({.id = MessageId::Activate, .value = 0, .window = previous});
    if (previous == 0 || id == 0)
        DeliverToAll({.id = MessageId::ActivateApp, .value = id != 0});
    Deliver({.id = MessageId::Activate, .value = 1, .window = id});
}

WindowId DesktopBase::Add(WindowBase& window)
{
    m_vWindows.push_back(&window);
    return ++m_iLastId;
}

void DesktopBase::Remove(WindowBase& window)
{
    std::erase(m_vWindows, &window);
    std::erase_if(m_Queue, [&](const Message& message) { return message.window == window.Id(); });
    if (!window.IsActive())
        return;

    // The releases of keys that are held now will never reach this window.
    m_KeysDown.reset();
    if (m_vWindows.empty()) {
        m_iActiveWindow = 0;
        m_bOwesDeactivation = true;
    } else {
        m_vWindows.back()->Activate();
    }
}

WindowBase* DesktopBase::Find(WindowId id) const
{
    for (WindowBase* window : m_vWindows) {
        if (window->Id() == id)
            return window;
    }
    return nullptr;
}

// A listener may destroy any window, so windows are looked up afresh after every call to one.
void DesktopBase::Deliver(const Message& message)
{
    WindowBase* window = Find(message.window);
    if (window && window->m_pListener && window->m_pListener->OnMessage(*window, message) == Handling::Done)
        return;
    if (WindowBase* survivor = Find(message.window))
        survivor->HandleByDefault(message);
}

void DesktopBase::DeliverToAll(Message message)
{
    std::vector<WindowId> ids;
    ids.reserve(m_vWindows.size());
    for (const WindowBase* window : m_vWindows)
        ids.push_back(window->Id());
    for (const WindowId id : ids) {
        message.window = id;
        Deliver(message);
    }
}

std::string Transcript(const MessageBox& box)
{
    return box.title + ": " + box.text + '\n';
}

} // namespace Os
