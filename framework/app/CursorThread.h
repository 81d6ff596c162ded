// Follows the pointer for the display's software cursor, so that the cursor keeps moving when frames are late.
#pragma once

#include "platform/Threads.h"

#include <atomic>

namespace Fw {

class AppBase;

class CursorThread {
public:
    explicit CursorThread(AppBase& app);

    void Start();
    // Waits for its end.
    void Stop();

private:
    void CursorThreadProc();
    void FollowPointer();

    AppBase& m_App;
    std::atomic<bool> m_bStop = false;
    std::unique_ptr<Os::Thread> m_pThread;
};

} // namespace Fw
