// What the windows of every DesktopBase have in common: listener, timer, activation, default handling, and
// the messages that a key or the mouse gives rise to.
#pragma once

#include "platform/Window.h"

namespace Os {

class DesktopBase;

struct KeyModifiers {
    bool control = false;
    bool alt = false;

    // Control with Alt is how some keyboards reach their third row of characters.
    bool MakeSystemKeys() const { return alt && !control; }
};

class WindowBase : public Window {
public:
    WindowId Id() const final { return m_iId; }
    void SetListener(WindowListener* listener) final { m_pListener = listener; }
    void Post(Message message) final;
    void SetTimer(uint32_t milliseconds) final;
    void Activate() final;
    bool IsActive() const final;

    // Keys that type a control character, such as Return or Control+C, post that too.
    void PostKeyDown(int key, KeyModifiers held);
    void PostKeyUp(int key, KeyModifiers held);
    void PostCharacter(char32_t character, KeyModifiers held);

    // With the HitTest and SetCursor that announce it.
    void PostMouse(MessageId id, Point position, int value = 0);

    void PostSize(SizeChange change);

protected:
    WindowBase(DesktopBase& desktop, WindowListener& listener);

    // A derived class calls these last in its constructor and first in its destructor, so that the listener
    // meets a whole window.
    void Open();
    void Close();

    virtual void RaiseAndFocus() = 0;

private:
    friend class DesktopBase;

    void HandleByDefault(const Message& message);
    bool TakeDueTimer();

    DesktopBase& m_Desktop;
    WindowListener* m_pListener;
    WindowId m_iId = 0;
    uint32_t m_iTimerInterval = 0;
    uint32_t m_iTimerStart = 0;
};

} // namespace Os
