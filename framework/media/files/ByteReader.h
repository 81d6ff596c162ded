// Reads little-endian values from untrusted bytes. Past the end it gives zeros and turns false, so a whole record
// can be read first and checked once.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>

namespace Fw {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes)
        : m_Rest(bytes)
    {
    }

    // Whether every read so far was complete.
    explicit operator bool() const { return m_bComplete; }
    std::span<const uint8_t> GetRest() const { return m_Rest; }

    // As many of the next `count` bytes as there are.
    std::span<const uint8_t> ReadBytes(size_t count)
    {
        const std::span<const uint8_t> bytes = m_Rest.first(std::min(count, m_Rest.size()));
        m_Rest = m_Rest.subspan(bytes.size());
        m_bComplete &= bytes.size() == count;
        return bytes;
    }

    void Skip(size_t count) { ReadBytes(count); }

    template <std::unsigned_integral T>
    T Read()
    {
        T value = 0;
        for (int shift = 0; const uint8_t byte : ReadBytes(sizeof(T))) {
            value |= T(T(byte) << shift);
            shift += 8;
        }
        return value;
    }

    // A length of the given type, then as many characters.
    template <std::unsigned_integral Length>
    std::string ReadString()
    {
        const std::span<const uint8_t> bytes = ReadBytes(Read<Length>());
        return {bytes.begin(), bytes.end()};
    }

private:
    std::span<const uint8_t> m_Rest;
    bool m_bComplete = true;
};

} // namespace Fw
