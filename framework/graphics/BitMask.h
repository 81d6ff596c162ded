// One bit for each pixel of a picture, set where the picture is solid enough to be clicked.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class BitMask {
public:
    static constexpr uint32_t kSolidAlpha = 0xB0;

    BitMask() = default;
    // From width x height pixels, 0xAARRGGBB.
    BitMask(int width, int height, std::span<const uint32_t> pixels);

    // Sets every bit.
    void InitFull(int width, int height);

    // True outside the mask as well.
    bool Test(int x, int y) const;

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }

private:
    void Reset(int width, int height, uint8_t fill);
    size_t ByteIndex(int x, int y) const { return size_t(y) * m_iRowBytes + x / 8; }

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iRowBytes = 0;
    std::vector<uint8_t> m_vBits; // least significant bit first
};
