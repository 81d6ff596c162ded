// Packs records into the bit stream of a recording.
#pragma once

#include "framework/app/demo/DemoRecord.h"
#include "framework/base/Buffer.h"

namespace Fw {

class DemoWriter {
public:
    // `update` never decreases. A position is clamped to what the stream can hold, and left out if it is no change.
    void Write(int update, const DemoRecord& record);

    std::span<const uint8_t> GetBytes() const { return m_Stream.GetData(); }

private:
    void WriteDemoTimingBlock(int update);
    void WriteLongHeader(DemoRecord::Type type);
    void WriteShortHeader(bool isButton);
    void WritePosition(int update, TPoint position);
    void WritePayload(const DemoRecord& record);
    void WriteData(std::span<const uint8_t> data);

    Buffer m_Stream;
    int m_iLastUpdate = 0;
    TPoint m_LastMouse;
};

} // namespace Fw
