// What the drawing context and the widgets need of a font: its metrics, the width of a text, and a way to draw it.
// Texts are strings of single-byte characters.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"

#include <memory>
#include <string_view>

namespace Fw {

class Graphics;

class Font {
public:
    virtual ~Font() = default;

    virtual int GetAscent() { return m_iAscent; }
    virtual int GetAscentPadding() { return m_iAscentPadding; }
    virtual int GetDescent() { return m_iHeight - m_iAscent; }
    virtual int GetHeight() { return m_iHeight; }
    virtual int GetLineSpacingOffset() { return m_iLineSpacingOffset; }
    virtual int GetLineSpacing() { return m_iHeight + m_iLineSpacingOffset; }

    virtual int StringWidth(std::string_view /*text*/) { return 0; }
    virtual int CharWidth(char c) { return StringWidth({&c, 1}); }
    virtual int CharWidthKern(char c, char /*previous*/) { return CharWidth(c); }

    // (x, y) is the start of the base line, before the translation of `g`.
    virtual void DrawString(Graphics& /*g*/, int /*x*/, int /*y*/, std::string_view /*text*/, const Color& /*color*/,
                            const TRect& /*clip*/)
    {
    }

    virtual std::unique_ptr<Font> Duplicate() const = 0;

    int m_iAscent = 0;            // from the top of a line to its base line
    int m_iAscentPadding = 0;     // how much of the ascent is empty
    int m_iHeight = 0;            // of a whole line
    int m_iLineSpacingOffset = 0; // added to the height between base lines

protected:
    Font() = default;
    Font(const Font&) = default;
    Font& operator=(const Font&) = default;
};

} // namespace Fw
