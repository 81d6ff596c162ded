// Plays a recording back: hands each input to the widgets at the update at which they first saw it, and holds the
// updates back so that they never run ahead of it.
#pragma once

#include "framework/app/demo/DemoFile.h"
#include "framework/app/demo/DemoReader.h"
#include "framework/base/AtomicPoint.h"

namespace Fw {

class AppBase;

class Player {
public:
    explicit Player(AppBase& app);

    bool IsPlaying() const;
    bool ReadDemoFile(std::string& error);
    const DemoFile& GetFile() const { return m_File; }
    // How long the recording goes on after that update.
    int64_t GetMillisecondsLeft(int update) const;

    // Replays every record of the current update.
    void ProcessDemoPlayback();
    // The recorded answer to a question that the program has just asked again. Nothing if the recording has none here.
    std::optional<DemoRecord> TakeAnswer(DemoRecord::Type type);
    // Takes over the mode and the refresh rate that the recorded run started with.
    void ReplayVideoMode();

    bool IsAtEnd() const { return !m_Reader.Peek(); }
    bool AllowsUpdate() const { return !IsAtEnd() && !IsRecordDue(); }
    bool HasSeenLoadingComplete() const { return m_bLoadingCompleteSeen; }
    // For any thread.
    TPoint GetMouse() const { return m_Mouse.load(); }

private:
    bool IsRecordDue() const;
    void Replay(const DemoRecord& record);

    AppBase& m_App;
    DemoFile m_File;
    DemoReader m_Reader;
    bool m_bLoadingCompleteSeen = false;
    AtomicPoint m_Mouse;
};

} // namespace Fw
