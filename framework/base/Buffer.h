// A growable byte array that is written and read as a stream of bits, least significant first. Recordings pack
// their records into one; used in whole bytes it is a plain little-endian stream. Reading past the end gives zeros.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fw {

class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::span<const uint8_t> bytes);

    void Clear();

    void WriteByte(uint8_t value);
    void WriteNumBits(int32_t value, int count);
    void WriteLong(int32_t value);
    // A 16-bit length and the bytes; a longer text is cut.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes);

    uint8_t ReadByte();
    int32_t ReadNumBits(int count, bool isSigned);
    int32_t ReadLong();
    std::string ReadString();
    void ReadBytes(std::span<uint8_t> bytes);

    std::span<const uint8_t> GetData() const { return m_vData; }
    size_t GetBitSize() const { return m_iBitSize; }
    size_t GetBitsLeft() const { return m_iReadPosition < m_iBitSize ? m_iBitSize - m_iReadPosition : 0; }
    size_t GetReadPosition() const { return m_iReadPosition; }
    void SetReadPosition(size_t bit) { m_iReadPosition = bit; }

private:
    size_t StoredBits() const { return m_vData.size() * 8; }

    std::vector<uint8_t> m_vData;
    size_t m_iBitSize = 0; // writing always appends, so this is the write position too
    size_t m_iReadPosition = 0;
};

} // namespace Fw
