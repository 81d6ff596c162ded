/*
 * Appends bits at the end of a byte vector and reads them from a separate position, so writing
 * never disturbs reading. The larger reads and writes are built from the byte and bit calls and
 * work at any bit offset.
 */
#include "framework/base/Buffer.h"

namespace Fw {

Buffer::Buffer(std::span<const uint8_t> bytes)
    : m_vData(bytes.begin(), bytes.end())
    , m_iBitSize(bytes.size() * 8)
{
}

void Buffer::Clear()
{
    *this = {};
}

void Buffer::WriteByte(uint8_t value)
{
    WriteNumBits(value, 8);
}

void Buffer::WriteNumBits(int32_t value, int count)
{
    // A new byte is begun whenever the last one is full. Writing 5 in 3 bits and then 1 in 2 bits
    // gives 01101, or 13.
    for (int i = 0; i < count; ++i, ++m_iBitSize, value >>= 1) {
        if (m_iBitSize % 8 == 0)
            m_vData.push_back(0);
        m_vData.back() |= (value & 1) << m_iBitSize % 8;
    }
}

void Buffer::WriteLong(int32_t value)
{
    WriteNumBits(value, 32);
}

void Buffer::WriteString(std::string_view text)
{
    text = text.substr(0, UINT16_MAX);
    WriteNumBits(static_cast<int32_t>(text.size()), 16);
    for (const char c : text)
        WriteByte(c);
}

void Buffer::WriteBytes(std::span<const uint8_t> bytes)
{
    for (const uint8_t byte : bytes)
        WriteByte(byte);
}

uint8_t Buffer::ReadByte()
{
    // With fewer than 8 bits left the position does not move.
    return m_iReadPosition + 8 > StoredBits() ? 0 : ReadNumBits(8, false);
}

int32_t Buffer::ReadNumBits(int count, bool isSigned)
{
    uint32_t value = 0;
    uint32_t lastBit = 0;
    for (int i = 0; i < count && i < 32 && m_iReadPosition < StoredBits(); ++i, ++m_iReadPosition) {
        lastBit = m_vData[m_iReadPosition / 8] >> m_iReadPosition % 8 & 1;
        value |= lastBit << i;
    }
    // Copies the sign upwards: 101 in 3 bits becomes -3. A shift by 32 would be undefined, hence
    // the limit.
    if (isSigned && lastBit && count < 32)
        value |= ~0u << count;
    return static_cast<int32_t>(value);
}

int32_t Buffer::ReadLong()
{
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= uint32_t(ReadByte()) << shift;
    return static_cast<int32_t>(value);
}

std::string Buffer::ReadString()
{
    // Two statements fix the order of the reads, which a single expression would not.
    const size_t low = ReadByte();
    const size_t high = ReadByte();
    std::string text(high << 8 | low, '\0');
    for (char& c : text)
        c = static_cast<char>(ReadByte());
    return text;
}

void Buffer::ReadBytes(std::span<uint8_t> bytes)
{
    for (uint8_t& byte : bytes)
        byte = ReadByte();
}

} // namespace Fw
