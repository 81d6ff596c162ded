// The characters of the ANSI code page in one of the desktop's faces, rendered once at one size.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Fw {

struct SysFontStyle;

class Typeface {
public:
    struct Glyph {
        int left = 0; // from the pen
        int top = 0;  // above the base line
        int width = 0;
        int height = 0;
        int advance = 0;
        std::vector<uint8_t> coverage;
    };

    // The installed face that comes nearest to the name. Null when there is none, or the size is absurd.
    static std::shared_ptr<const Typeface> Open(std::string_view name, int pixelSize, const SysFontStyle& style);

    int GetAscent() const { return m_iAscent; }
    int GetHeight() const { return m_iHeight; }
    int MeasureLine(std::string_view line) const;

    // How much of each pixel of a box the line covers, from 0 to 255, when it is written at the box's top left.
    std::vector<uint8_t> RenderLine(std::string_view line, int width, int height) const;

private:
    std::array<Glyph, 256> m_Glyphs;
    int m_iAscent = 0;
    int m_iHeight = 0;
    int m_iUnderlineTop = 0;
    int m_iUnderlineHeight = 0; // 0 for none
};

} // namespace Fw
