// Unpacks the bit stream of a recording, always one record ahead. Any bytes are safe to read.
#pragma once

#include "framework/app/demo/DemoRecord.h"
#include "framework/base/Buffer.h"

#include <optional>

namespace Fw {

class DemoReader {
public:
    explicit DemoReader(std::span<const uint8_t> bytes = {});

    // Null at the end. Relative moves come as the positions that they lead to.
    const DemoRecord* Peek() const { return m_Next ? &*m_Next : nullptr; }
    // The update that the next record belongs to.
    int GetNextUpdate() const { return m_iUpdate; }
    // Not at the end.
    DemoRecord Take();

private:
    void ReadDemoCommand();
    DemoRecord ReadShortRecord();
    DemoRecord ReadLongRecord();
    std::vector<uint8_t> ReadData();
    int ReadUnsigned(int bits) { return m_Stream.ReadNumBits(bits, false); }
    int ReadSigned(int bits) { return m_Stream.ReadNumBits(bits, true); }
    bool ReadBit() { return ReadUnsigned(1) != 0; }

    Buffer m_Stream;
    std::optional<DemoRecord> m_Next;
    int m_iUpdate = 0;
    TPoint m_LastMouse;
};

} // namespace Fw
