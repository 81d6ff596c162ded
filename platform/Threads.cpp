/*
 * Takes a free mutex at once, and leaves any waiting to the platform where there is one.
 */
#include "platform/Threads.h"

#include "platform/Platform.h"

namespace Os {

void Lock::lock()
{
    if (m_Mutex.try_lock())
        return;
    if (HasCurrent())
        Current().GetThreads().WaitAndLock(m_Mutex);
    else
        m_Mutex.lock();
}

} // namespace Os
