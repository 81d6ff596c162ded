// The text operations of Graphics.
#include "framework/graphics/Graphics.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Font.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Fw {
namespace {

constexpr char kCaret = '^';
constexpr size_t kColorCodeLength = 8; // a caret, six characters, and one that closes the code
constexpr int kRightMargin = 6;

// `name` is the six characters of a colour code. One that is no hexadecimal digit counts as 0.
uint32_t ColorOfCode(std::string_view name, uint32_t oldColor)
{
    if (name.front() == 'o')
        return name == "oldclr" ? oldColor : 0;
    uint32_t rgb = 0;
    for (const char& c : name) {
        uint32_t digit = 0;
        // from_chars leaves `digit` alone when it fails, which is how a bad character counts as 0:
        // "1g0000" gives 0x100000.
        std::from_chars(&c, &c + 1, digit, 16);
        rgb = rgb << 4 | digit;
    }
    return rgb;
}

// Finds where the lines of a wrapped text end.
class LineBreaker {
public:
    struct Line {
        size_t start;
        size_t length;
        bool splitsWord; // there was no space to break at
    };

    LineBreaker(std::string_view text, Font& font, int width, bool hasColorCodes)
        : m_Text(text)
        , m_Font(font)
        , m_iWidth(width)
        , m_bHasColorCodes(hasColorCodes)
    {
    }

    // The next line that is full or ends in a newline. Nothing when only the rest is left.
    std::optional<Line> NextFullLine()
    {
        std::optional<size_t> gap;
        int64_t width = 0;
        char previous = 0;
        for (size_t i = SkipColorCodes(m_iStart); i < m_Text.size(); i = SkipColorCodes(i + 1)) {
            m_LastRead = m_Text[i];
            if (m_LastRead == ' ' || m_LastRead == '\n')
                gap = i;
            width += m_Font.CharWidthKern(m_LastRead, previous);
            previous = m_LastRead;
            // A space counts towards the width but is noted as a gap first. With unkerned
            // characters 10 wide and a limit of 30, "abc def" overflows at the space, and the line
            // is "abc". A newline is its own gap.
            if (width > m_iWidth || m_LastRead == '\n')
                return gap ? BreakAtGap(*gap) : BreakInWord(i);
        }
        return std::nullopt;
    }

    size_t RestStart() const { return m_iStart; }
    bool EndedInNewline() const { return m_LastRead == '\n'; }

private:
    // The position of the next character that takes up room. Of a doubled caret that is the second.
    size_t SkipColorCodes(size_t i) const
    {
        // Codes in a row are skipped together. One cut short by the end of the text takes the
        // result past the end, so callers must compare it with the size.
        for (; m_bHasColorCodes && i + 1 < m_Text.size() && m_Text[i] == kCaret; i += kColorCodeLength) {
            if (m_Text[i + 1] == kCaret)
                return i + 1;
        }
        return i;
    }

    Line BreakAtGap(size_t gap)
    {
        const Line line{m_iStart, gap - m_iStart, false};
        // After a newline the next line starts right behind it, so blank lines and indentation
        // survive. After an overflow the run of spaces is swallowed; if nothing follows, npos is
        // cut to the size and no rest is left.
        m_iStart = EndedInNewline() ? gap + 1 : std::min(m_Text.find_first_not_of(' ', gap), m_Text.size());
        return line;
    }

    Line BreakInWord(size_t overflow)
    {
        // The character that overflowed opens the next line. At least one is taken even when it is
        // wider than the line, or the caller's loop would never end.
        const Line line{m_iStart, std::max<size_t>(overflow - m_iStart, 1), true};
        m_iStart += line.length;
        return line;
    }

    std::string_view m_Text;
    Font& m_Font;
    int m_iWidth;
    bool m_bHasColorCodes;
    size_t m_iStart = 0;
    char m_LastRead = 0;
};

} // namespace

void Graphics::DrawString(std::string_view text, int x, int y)
{
    if (m_pFont)
        m_pFont->DrawString(*this, x, y, text, PenColor(), VisibleArea());
}

int Graphics::WriteString(std::string_view text, int x, int y, int width, Justification justification, bool draw,
                          int offset, int length, uint32_t oldColor)
{
    if (!m_pFont)
        return 0;
    if (oldColor == kNoOldColor)
        oldColor = m_Color.ToArgb();

    int64_t left = x;
    // The measuring call passes `draw` as false, so it does not recurse again. In a width of 100,
    // a text of 40 leaves a slack of 60: centred it starts 30 in, right-aligned 54.
    if (draw && (justification == Justification::Centre || justification == Justification::Right)) {
        const int64_t slack =
            int64_t(width) - WriteString(text, x, y, width, Justification::Left, false, offset, length);
        left += justification == Justification::Centre ? slack / 2 : slack - kRightMargin;
    }

    std::string segment; // of one colour
    int64_t written = 0;
    const auto flush = [&] {
        if (draw)
            DrawString(segment, SaturateToInt(left + written), y);
        written += m_pFont->StringWidth(segment);
        segment.clear();
    };

    // A negative offset becomes a huge size_t and is cut to the end, which leaves no text. A
    // negative length takes all that follows.
    text = text.substr(std::min(size_t(offset), text.size()), length < 0 ? text.npos : size_t(length));
    while (!text.empty()) {
        if (text.front() != kCaret || !m_bWriteColoredString) {
            segment += text.front();
            text.remove_prefix(1);
        } else if (text.starts_with("^^")) {
            segment += kCaret;
            text.remove_prefix(2);
        } else if (text.size() < kColorCodeLength) {
            break;
        } else {
            // The characters collected so far belong to the old colour and must go out before
            // m_Color changes.
            flush();
            const Color code = Color::FromArgb(ColorOfCode(text.substr(1, kColorCodeLength - 2), oldColor));
            if (draw)
                m_Color = {code.red, code.green, code.blue, m_Color.alpha};
            text.remove_prefix(kColorCodeLength);
        }
    }
    flush();
    return SaturateToInt(written);
}

int Graphics::WriteWordWrapped(std::string_view text, const TRect& rect, int lineSpacing, Justification justification)
{
    if (!m_pFont)
        return 0;
    if (lineSpacing == kFontLineSpacing)
        lineSpacing = m_pFont->GetLineSpacing();

    // WriteString leaves m_Color at the last code's colour, which carries into the next line
    // written, so it is put back at the end. `oldColor` is fixed here, or "oldclr" on a later line
    // would mean the colour that line began with.
    const Color savedColor = m_Color;
    const uint32_t oldColor = savedColor.ToArgb() & 0xFFFFFF; // with its alpha, white would read as kNoOldColor
    int64_t baseLine = int64_t(m_pFont->GetAscent()) - m_pFont->GetAscentPadding();
    const auto write = [&](size_t start, size_t length) {
        return WriteString(text, rect.x, SaturateToInt(rect.y + baseLine), rect.width, justification, true, int(start),
                           int(length), oldColor);
    };
    const auto isVisible = [&] {
        const int y = Translated(0, SaturateToInt(rect.y + baseLine), 0, 0).y;
        // Glyphs reach up from the baseline, so one a little below the clip rectangle may still
        // show. With a clip from 0 to 100 and a spacing of 20, baselines 0 to 119 count.
        return y >= m_ClipRect.y && y < m_ClipRect.Bottom() + lineSpacing;
    };

    LineBreaker breaker(text, *m_pFont, rect.width, m_bWriteColoredString);
    while (const auto line = breaker.NextFullLine()) {
        if (line->splitsWord || isVisible())
            write(line->start, line->length);
        baseLine += lineSpacing;
    }
    const bool hasRest = breaker.RestStart() < text.size();
    if (hasRest)
        write(breaker.RestStart(), text.size() - breaker.RestStart());
    // A text that ends in a newline has no rest, yet the empty line after it adds to the height.
    if (hasRest || breaker.EndedInNewline())
        baseLine += lineSpacing;

    m_Color = savedColor;
    // The last step down is taken back. With a first baseline at 10, a spacing of 15, a descent of
    // 3 and two lines this is 3 + 40 - 15 = 28.
    return SaturateToInt(m_pFont->GetDescent() + baseLine - lineSpacing);
}

int Graphics::GetWordWrappedHeight(int width, std::string_view text, int lineSpacing) const
{
    // A Graphics made on no image draws into gNullDestImage, so the code that writes the text also
    // measures it. The rectangle's height is not read.
    Graphics measurer;
    measurer.m_pFont = m_pFont;
    return measurer.WriteWordWrapped(text, {0, 0, width, 0}, lineSpacing);
}

} // namespace Fw
