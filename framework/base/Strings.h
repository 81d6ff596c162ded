// Text utilities. Narrow strings are bytes of some code page (see CodePages.h), so only ASCII characters count as
// letters, digits or white space here, whatever the locale.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Fw {

constexpr bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
constexpr bool IsLetter(char c)
{
    return ToUpper(c) != ToLower(c);
}

std::string StringToUpper(std::string_view text);
std::string StringToLower(std::string_view text);
std::string Trim(std::string_view text);

// Each byte becomes the wide character of the same value, and back. A text with a wider character gives "".
std::u16string StringToWString(std::string_view text);
std::string WStringToString(std::u16string_view text);
inline std::string ToString(std::string_view text)
{
    return std::string(text);
}
inline std::string ToString(std::u16string_view text)
{
    return WStringToString(text);
}
inline std::u16string ToWString(std::string_view text)
{
    return StringToWString(text);
}

// Strict: an optional '-', then digits and nothing else. On failure the result is 0.
// An integer may be hexadecimal ("0x1F") and wraps modulo 2^32, which colours such as 0xFFFF8000 rely on.
bool StringToInt(std::string_view text, int32_t* out);
bool StringToDouble(std::string_view text, double* out);

// Lenient, like the C library: the number that the text begins with, else 0. Integers saturate at 32 bits.
// Base 0 takes "0x1F" as hexadecimal and "010" as octal.
int32_t ParseInt(std::string_view text, int base = 10);
uint32_t ParseUnsigned(std::string_view text, int base = 10); // "-1" is 0xFFFFFFFF
double ParseDouble(std::string_view text);

// "1,234,567". A negative number gives "".
std::string CommaSeparate(int value);

[[gnu::format(printf, 1, 2)]] std::string StrFormat(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string VFormat(const char* format, va_list arguments);

// Replaces &lt; &gt; &amp; &quot; &apos; &nbsp; and &cr; (a line feed). Any other entity becomes a lone '&'.
std::string XMLDecodeString(std::string_view text);
std::u16string XMLDecodeString(std::u16string_view text);

// The index of `part` in `text`, or -1.
int StrFindNoCase(std::string_view text, std::string_view part);
// -1, 0 or 1. Bytes compare as signed, so those from 0x80 up sort first.
int StrCmpNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Orders a map's keys without regard to case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return StrCmpNoCase(a, b) < 0; }
};

// Lets an unordered map with string keys (and std::equal_to<>) be searched with a view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A line of a tool's configuration with single spaces between its words, no line feeds and at most 2047 characters.
std::string CollapseSpaces(std::string_view line);
// Word `index`, from 0, of a line whose words are separated by single spaces.
std::optional<std::string> GetLineToken(std::string_view line, int index);

} // namespace Fw
