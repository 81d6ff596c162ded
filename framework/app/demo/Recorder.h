// Collects the input of a run in memory, and writes the recording when the application ends.
#pragma once

#include "framework/app/demo/DemoWriter.h"

namespace Fw {

class AppBase;

class Recorder {
public:
    explicit Recorder(AppBase& app);

    // Notes it under the current update. Does nothing unless the run is being recorded.
    void Record(const DemoRecord& record);
    // The same for input, which no longer counts once the application has shut down.
    void RecordInput(const DemoRecord& record);

    void WriteDemoFile() const;
    // Keeps a run that is given up from overwriting a good recording.
    void Discard() { m_bDiscarded = true; }

private:
    bool IsRecording() const;

    AppBase& m_App;
    DemoWriter m_Writer;
    bool m_bDiscarded = false;
};

} // namespace Fw
