// The part of a desktop that needs no window system: the message queue, timers, activation and the single
// instance. The real desktop and the scripted one share it, so tests meet the rules that players do.
#pragma once

#include "platform/Desktop.h"
#include "platform/InstanceClaim.h"
#include "platform/Message.h"

#include <atomic>
#include <bitset>
#include <deque>
#include <vector>

namespace Os {

class Clock;
class WindowBase;

class DesktopBase : public Desktop {
public:
    bool PumpMessage() override;
    Point PointerPosition() final { return m_Pointer; }
    bool IsKeyDown(int key) final;

    bool ClaimSingleInstance(std::string_view product) final { return m_Instance.Claim(product); }
    void ReleaseSingleInstance() final { m_Instance.Release(); }
    void NotifyFirstInstance(std::string_view product) final { m_Instance.NotifyHolder(product); }

protected:
    // The single instance is settled in the runtime folder.
    DesktopBase(Clock& clock, std::string runtimeFolder);

    // Turns one event from outside into messages, if it gives any. False when none is waiting.
    virtual bool TakeEvent() = 0;

    bool HasQueuedMessages() const { return !m_Queue.empty(); }

    // Oldest first.
    const std::vector<WindowBase*>& Windows() const { return m_vWindows; }

    // Tells the windows at once. 0 when the focus has gone to another program.
    void SetActiveWindow(WindowId id);

private:
    friend class WindowBase;

    static constexpr size_t kKeyCount = 256;

    WindowId Add(WindowBase& window);
    void Remove(WindowBase& window);
    WindowBase* Find(WindowId id) const;

    void FillQueue();
    void NoteInput(const Message& message);
    void Deliver(const Message& message);
    void DeliverToAll(Message message);

    Clock& m_Clock;
    InstanceClaim m_Instance;
    std::vector<WindowBase*> m_vWindows;
    std::deque<Message> m_Queue;
    std::atomic<Point> m_Pointer = Point{};
    std::bitset<kKeyCount> m_KeysDown;
    WindowId m_iLastId = 0;
    WindowId m_iActiveWindow = 0;
    bool m_bTimersServed = false;
    bool m_bOwesDeactivation = false;
};

// A box as the error output shows it.
std::string Transcript(const MessageBox& box);

} // namespace Os
