/*
 * Builds a test's platform from its options, ties the vertical blank to virtual time and works in
 * a folder of its own until destruction.
 */
#include "tests/support/ScriptedPlatform.h"

#include "platform/Files.h"

namespace Testing {

ScriptedPlatform::ScriptedPlatform(const PlatformOptions& options)
    : m_strOuterWorkingFolder(Os::GetWorkingFolder())
    , m_strHome(options.home.empty() ? m_FreshHome.Path() : options.home)
    , m_strProgramFolder(options.programFolder.empty() ? m_Files.Path() : options.programFolder)
    , m_Scheduler(options.startTicks * Os::Clock::kCountsPerTick)
    , m_Clock(m_Scheduler)
    , m_Desktop(m_Clock, m_System, m_strHome + "/runtime")
    , m_Settings(m_strHome + "/config/registry.txt")
{
    m_System.executablePath = m_strProgramFolder + "/gravenhollow";
    m_System.dataFolder = m_strHome + "/data";
    m_Display.waitForBlank = [this] {
        if (m_Desktop.refreshRate <= 0)
            return;
        const int64_t period = Os::Clock::kCounterFrequency / m_Desktop.refreshRate;
        // Sleeps to the next multiple of the period, a full one when already on a multiple: with a
        // period of 10, both 30 and 35 lead to 40.
        m_Clock.SleepUntil((m_Clock.Nanoseconds() / period + 1) * period);
    };
    Os::SetWorkingFolder(m_Files.Path());
}

ScriptedPlatform::~ScriptedPlatform()
{
    // Runs before the members are destroyed, so the process has left the folder when m_Files goes.
    Os::SetWorkingFolder(m_strOuterWorkingFolder);
}

} // namespace Testing
