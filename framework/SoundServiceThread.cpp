#include "framework/SoundServiceThread.h"

#include "framework/base/GameClock.h"
#include "framework/media/sound/SoundEngine.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace {

constexpr uint32_t kPollMilliseconds = 10;
constexpr float kServiceInterval = 0.1f;

} // namespace

SoundServiceThread::SoundServiceThread(SoundEngine& engine)
    : m_Engine(engine)
    , m_pThread(Os::Current().GetThreads().Start("sound service", [this] { SoundServiceThreadProc(); }))
{
}

SoundServiceThread::~SoundServiceThread()
{
    Stop();
}

void SoundServiceThread::Stop()
{
    m_bStop = true;
    m_pThread.reset();
}

void SoundServiceThread::SoundServiceThreadProc()
{
    while (!m_bStop) {
        Os::Current().GetClock().Sleep(kPollMilliseconds);
        const Os::LockGuard lock(m_Lock);
        // Playing a sound services the engine too, so the time is the engine's to keep.
        if (hxGetSystemTime() > m_Engine.GetLastServiceTime() + kServiceInterval)
            m_Engine.ServiceDevice();
    }
}
