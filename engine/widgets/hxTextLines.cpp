/*
 * Splits a text first at its written line marks and then, if a width is given, at the spaces where
 * a line grows too wide. hxBreakIntoLines walks the marks and passes each block to Wrap, which
 * adds its lines to the same list. The count of revealed bytes runs down along the way and ends
 * the work once nothing more would show.
 */
#include "engine/widgets/hxTextLines.h"

#include "framework/base/CodePages.h"
#include "framework/base/Language.h"
#include "framework/graphics/Font.h"

namespace {

constexpr std::string_view kLineMark = "\\n";

std::string_view ToBytes(std::string_view text)
{
    return text;
}

std::string ToBytes(std::u16string_view text)
{
    return hxWideToUtf8(text);
}

// Over characters of either size. The reveal runs down by the characters of each line, without a dropped space.
template <class Char>
void Wrap(std::basic_string_view<Char> block, Fw::Font& font, int width, int revealed, std::vector<hxTextLine>& lines)
{
    size_t start = 0;
    for (size_t end = 1; end <= block.size(); ++end) {
        const auto line = block.substr(start, end - start);
        if (font.StringWidth(ToBytes(line)) < width)
            continue;

        // If "ab cd" becomes too wide at "ab c", the line is "ab", `start` goes to 3, past the
        // space, and `revealed` drops by 2.
        const size_t space = line.rfind(Char(' '));
        const size_t length = space != line.npos ? space : line.size() - 1;
        lines.push_back({std::string(ToBytes(line.substr(0, length))), revealed});
        start += space != line.npos ? length + 1 : length;
        revealed -= int(length);
        if (revealed < 0)
            return;
    }
    lines.push_back({std::string(ToBytes(block.substr(start))), revealed});
}

} // namespace

std::vector<hxTextLine> hxBreakIntoLines(std::string_view text, Fw::Font& font, std::optional<int> wrapWidth,
                                         int revealed)
{
    std::vector<hxTextLine> lines;
    while (revealed > 0) {
        const size_t mark = text.find(kLineMark);
        std::string block(text.substr(0, mark));
        if (mark != text.npos)
            block += ' ';

        if (!wrapWidth)
            lines.push_back({std::move(block), revealed});
        else if (Fw::IsWideLanguage())
            Wrap<char16_t>(hxUtf8ToWide(block), font, *wrapWidth, revealed, lines);
        else
            Wrap<char>(block, font, *wrapWidth, revealed, lines);

        if (mark == text.npos)
            break;
        text.remove_prefix(mark + kLineMark.size());
        // The mark uses up 2 bytes of the count too: "ab\nc" with 5 revealed leaves 1 for "c".
        revealed -= int(mark + kLineMark.size());
    }
    return lines;
}
