/*
 * Compares the time since the last input with the system's screen saver timeout and sets a flag,
 * on which FrameLoop stops its updates. Poll limits how often this is done, and the settings are
 * read again more rarely still.
 */
#include "framework/app/IdleDetector.h"

#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Platform.h"
#include "platform/ScreenSaver.h"

namespace Fw {
namespace {

constexpr uint32_t kCheckInterval = 1000;
constexpr uint32_t kSettingsInterval = 10'000;
constexpr int kHeadStartSeconds = 2; // stop drawing before the screen saver takes the display

} // namespace

IdleDetector::IdleDetector(AppBase& app)
    : m_App(app)
{
}

bool IdleDetector::AllowsScreenSaver() const
{
    return m_App.Parts().loader.IsLoaded() && m_App.Parts().window.IsPhysicallyWindowed();
}

bool IdleDetector::AllowsMonitorPowerSave() const
{
    return m_App.Parts().loader.IsLoaded() && m_App.Settings().allowMonitorPowerSave;
}

void IdleDetector::TellSystem() const
{
    Os::Current().GetScreenSaver().Allow(AllowsScreenSaver() && AllowsMonitorPowerSave());
}

void IdleDetector::Poll(uint32_t now)
{
    if (now - m_iLastCheckTick <= kCheckInterval)
        return;
    m_iLastCheckTick = now;
    if (m_App.Parts().window.IsPhysicallyWindowed() && !m_App.Settings().screenSaverMode)
        CheckIdleScreenSaver(now);
    else
        m_bActive = false; // or a switch to full screen would leave the game standing for good
}

void IdleDetector::CheckIdleScreenSaver(uint32_t now)
{
    if (now - m_iLastSettingsTick > kSettingsInterval) {
        m_iLastSettingsTick = now;
        ReadSettings();
    }

    Os::ScreenSaver& screenSaver = Os::Current().GetScreenSaver();
    // Input may be newer than now, and the unsigned subtraction below would turn that into a huge
    // idle time. With now at 1000 and input at 1005, now is taken and the idle time is 0.
    if (const std::optional<uint32_t> tick = screenSaver.LastInputTick())
        m_iLastInputTick = TicksBetween(*tick, now) < 0 ? now : *tick;
    if (!m_bEnabled)
        return;

    const uint32_t idleTime = now - m_iLastInputTick;
    if (!m_bActive) {
        m_bActive = idleTime > m_iTimeOut;
    } else if (!screenSaver.IsRunning() && idleTime < m_iTimeOut) {
        m_bActive = false;
        m_App.GetWidgetManager().MarkAllDirty();
    }
}

void IdleDetector::ReadSettings()
{
    const Os::ScreenSaver::Settings settings = Os::Current().GetScreenSaver().GetSettings();
    // A timeout of 60 seconds gives 58,000 milliseconds. One of 0 gives 1,000, where the plain
    // difference would be negative and wrap.
    m_iTimeOut = uint32_t(std::max(settings.timeoutSeconds - kHeadStartSeconds, 1)) * kMillisecondsPerSecond;
    m_bEnabled = settings.enabled;
    // CheckIdleScreenSaver returns early while disabled, so it could not clear the flag itself.
    if (!m_bEnabled)
        m_bActive = false;
}

} // namespace Fw
