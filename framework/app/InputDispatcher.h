// Takes the deferred messages one at a time, records them and hands them to the widget tree.
#pragma once

#include "platform/Message.h"

namespace Fw {

class AppBase;
struct DemoRecord;

class InputDispatcher {
public:
    explicit InputDispatcher(AppBase& app);

    // Handles one message. True when more are waiting.
    bool ProcessDeferredMessages();

    bool WasCloseRequested() const { return m_bCloseRequested; }
    void StartTimer(uint32_t now);

private:
    void Dispatch(const Os::Message& message);
    void OnActivateApp(const Os::Message& message);
    void OnMove(const Os::Message& message);
    void OnSize(const Os::Message& message);
    void OnKeyDown(const Os::Message& message);
    void OnTimer();
    void OnMouse(const Os::Message& message);
    void SetMouseIn(bool mouseIn);
    void NoteUserInput();
    void Record(const DemoRecord& record);
    bool IsForMainWindow(const Os::Message& message) const;

    AppBase& m_App;
    bool m_bCloseRequested = false;
    uint32_t m_iLastTimerTick = 0;
    uint32_t m_iLastStallTick = 0;
};

} // namespace Fw
