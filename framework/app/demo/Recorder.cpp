/*
 * Stamps incoming records with the current update count and packs them through DemoWriter into
 * memory. WriteDemoFile later wraps those bytes with the random seed, version and length, and puts
 * them on disk.
 */
#include "framework/app/demo/Recorder.h"

#include "framework/app/AppParts.h"
#include "framework/app/demo/DemoFile.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/FileUtilities.h"
#include "platform/Files.h"

namespace Fw {

Recorder::Recorder(AppBase& app)
    : m_App(app)
{
}

bool Recorder::IsRecording() const
{
    // Discarding therefore stops further records as well as the final write.
    return m_App.Settings().demoMode == DemoMode::Recording && !m_bDiscarded;
}

void Recorder::Record(const DemoRecord& record)
{
    if (IsRecording())
        m_Writer.Write(m_App.GetUpdateCount(), record);
}

void Recorder::RecordInput(const DemoRecord& record)
{
    if (!m_App.IsShutdown())
        Record(record);
}

void Recorder::WriteDemoFile() const
{
    if (!IsRecording())
        return;

    const AppSettings& settings = m_App.Settings();
    const std::span<const uint8_t> records = m_Writer.GetBytes();
    // The length is the update count at the time of writing, so this call belongs at the end of
    // the run.
    const DemoFile demo{.randomSeed = m_App.Parts().lifecycle.GetRandomSeed(),
                        .productVersion = settings.productVersion,
                        .length = m_App.GetUpdateCount(),
                        .records = {records.begin(), records.end()}};
    MakeDirsForPath(settings.demoFileName);
    // A failed write is reported to the debug output and otherwise ignored.
    if (!Os::ReplaceFile(settings.demoFileName, demo.ToBytes()))
        OutputDebug("Could not write the recording %s\n", settings.demoFileName.c_str());
}

} // namespace Fw
