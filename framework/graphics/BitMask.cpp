/*
 * Packs a solidity test of each pixel into rows of whole bytes, so a row of 10 pixels takes 2
 * bytes.
 */
#include "framework/graphics/BitMask.h"

#include <algorithm>

BitMask::BitMask(int width, int height, std::span<const uint32_t> pixels)
{
    Reset(width, height, 0);
    // Pixels are read row by row without gaps; the span must hold width times height of them.
    auto pixel = pixels.begin();
    for (int y = 0; y < m_iHeight; ++y) {
        for (int x = 0; x < m_iWidth; ++x)
            m_vBits[ByteIndex(x, y)] |= uint8_t((*pixel++ >> 24 >= kSolidAlpha) << x % 8);
    }
}

void BitMask::InitFull(int width, int height)
{
    Reset(width, height, 0xFF);
}

bool BitMask::Test(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return true;
    return m_vBits[ByteIndex(x, y)] >> x % 8 & 1;
}

void BitMask::Reset(int width, int height, uint8_t fill)
{
    m_iWidth = std::max(width, 0);
    m_iHeight = std::max(height, 0);
    m_iRowBytes = (m_iWidth + 7) / 8;
    m_vBits.assign(size_t(m_iRowBytes) * m_iHeight, fill);
}
