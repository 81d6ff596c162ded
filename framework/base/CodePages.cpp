/*
 * Converts text between two single-byte code pages, UTF-16 and UTF-8, with UTF-16 as the middle
 * step between the others. One table per code page serves both directions: it is indexed by byte
 * on the way in and searched by character on the way out. Input that cannot be converted does not
 * stop a conversion: it becomes U+FFFD in Unicode text and '?' in a code page. IsValidUtf8 shares
 * the decoder and so applies the same rules.
 */
#include "framework/base/CodePages.h"

#include "framework/base/Language.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the bytes 0x80 to 0xFF. A byte that the code page leaves unassigned stands for itself.
using UpperHalf = std::array<char16_t, 128>;

// clang-format off
constexpr UpperHalf kWestern = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
constexpr UpperHalf kCyrillic = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

constexpr char32_t kReplacement = 0xFFFD;
// Each surrogate range spans 0x400 units, so the low ten bits of a unit carry half of the offset
// from kFirstSupplementary.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstSupplementary = 0x10000;

constexpr bool IsSurrogate(char32_t unit, char32_t half)
{
    // Clears the ten payload bits and compares the rest: 0xD83D becomes 0xD800, a high surrogate.
    return (unit & ~0x3FFu) == half;
}

std::string_view UpToZero(std::string_view text)
{
    // Without a zero, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

std::optional<char> ToByte(char32_t character, const UpperHalf& page)
{
    if (character < 0x80)
        return static_cast<char>(character);
    // The index found is the byte's distance from 0x80. U+20AC is entry 0 of the Western page and
    // gives 0x80, but entry 8 of the Cyrillic one and gives 0x88.
    const auto found = std::find(page.begin(), page.end(), character);
    if (found == page.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (found - page.begin()));
}

// Takes one character off the front of a text that is not empty. Of a broken sequence it takes the bytes that
// were still right, so that the character after it is not lost.
std::optional<char32_t> TakeUtf8(std::string_view& text)
{
    // A plain char may be signed, which would make the range checks below fail for bytes from 0x80
    // up.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // Continuation bytes cannot lead, 0xC0 and 0xC1 could only start overlong forms, and leads
    // above 0xF4 lie beyond Unicode. The byte is already removed, so the caller moves on.
    if (lead < 0xC2 || lead > 0xF4)
        return std::nullopt;

    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // At the end of the text a 0 stands in, which is below any lowest value and so fails the
        // check.
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        // The offending byte stays in the text, as it may be the start of the next character.
        if (byte < lowest || byte > highest)
            return std::nullopt;
        text.remove_prefix(1);
        character = character << 6 | (byte & 0x3F);
        // The narrower range applies to the second byte alone; later ones may be any continuation
        // byte.
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

void AppendUtf8(std::string& text, char32_t character)
{
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead by adding up the limits passed. U+20AC passes two, so it is
    // written as E2 82 AC; ASCII passes none and is written as itself.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= kFirstSupplementary);
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

} // namespace

std::u16string hxAnsiToWide(std::string_view text)
{
    return hxCodePageToWide(text, false);
}

std::u16string hxCodePageToWide(std::string_view text, bool cyrillic)
{
    const UpperHalf& page = cyrillic ? kCyrillic : kWestern;
    std::u16string result;
    // Byte 0xC0 reads entry 64, which is U+0410 in the Cyrillic page and U+00C0 in the Western
    // one.
    for (const unsigned char byte : UpToZero(text))
        result += byte < 0x80 ? char16_t(byte) : page[byte - 0x80];
    return result;
}

std::u16string hxUtf8ToWide(std::string_view text)
{
    std::u16string result;
    // TakeUtf8 removes at least one byte even on failure, so the loop always ends.
    for (text = UpToZero(text); !text.empty();) {
        const char32_t character = TakeUtf8(text).value_or(kReplacement);
        if (character < kFirstSupplementary) {
            result += static_cast<char16_t>(character);
        } else {
            // U+1F600 has the offset 0xF600, whose upper bits 0x3D give 0xD83D. The low ten bits,
            // 0x200, give 0xDE00.
            result += static_cast<char16_t>(kHighSurrogates | (character - kFirstSupplementary) >> 10);
            result += static_cast<char16_t>(kLowSurrogates | (character & 0x3FF));
        }
    }
    return result;
}

std::string hxWideToAnsi(std::u16string_view text)
{
    return hxWideToCodePage(text, false);
}

std::string hxWideToCodePage(std::u16string_view text, bool cyrillic)
{
    std::string result;
    // Works unit by unit, so a surrogate pair turns into two question marks. A zero does not end
    // the text here, unlike in the conversions to UTF-16.
    for (const char16_t unit : text)
        result += ToByte(unit, cyrillic ? kCyrillic : kWestern).value_or('?');
    return result;
}

std::string hxWideToUtf8(std::u16string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        const bool isHigh = IsSurrogate(character, kHighSurrogates);
        // The length is checked before the next unit is read. A valid pair advances `i` past its
        // second half; a surrogate without its partner has no UTF-8 form and is replaced.
        if (isHigh && i + 1 < text.size() && IsSurrogate(text[i + 1], kLowSurrogates))
            character = kFirstSupplementary + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
        else if (isHigh || IsSurrogate(character, kLowSurrogates))
            character = kReplacement;
        AppendUtf8(result, character);
    }
    return result;
}

std::string hxAnsiToUtf8(std::string_view text)
{
    // In a wide language the text is passed through unchanged, zeros included. Otherwise it takes
    // the way over UTF-16, which ends at the first zero.
    return Fw::IsWideLanguage() ? std::string(text) : hxWideToUtf8(hxAnsiToWide(text));
}

std::string hxUtf8ToAnsi(std::string_view text)
{
    return Fw::IsWideLanguage() ? std::string(text) : hxWideToAnsi(hxUtf8ToWide(text));
}

std::optional<char> Fw::CodePointToAnsi(char32_t codePoint)
{
    // Uses the Western page whatever the language; a character outside it gives nothing.
    return ToByte(codePoint, kWestern);
}

bool Fw::IsValidUtf8(std::string_view text)
{
    // A zero byte counts as a valid character here and does not end the check. An empty text is
    // valid.
    while (!text.empty()) {
        if (!TakeUtf8(text))
            return false;
    }
    return true;
}
