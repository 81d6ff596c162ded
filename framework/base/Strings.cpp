/*
 * Converts, compares, formats and takes apart text without depending on the locale for letters and
 * digits in its own loops. The strict number readers walk the characters themselves, while the
 * lenient ones hand a null-terminated copy to the C library. The functions that ignore case all
 * come down to StrCmpNoCase, which folds ASCII letters only. The entity decoder is a template, so
 * narrow and wide text follow the same rules.
 */
#include "framework/base/Strings.h"

#include "framework/base/Numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Fw {
namespace {

std::string Transformed(std::string_view text, char (*transform)(char))
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), transform);
    return result;
}

// The value of a digit of base 10 or 16, or -1.
int DigitValue(char c, uint32_t base)
{
    if (IsDigit(c))
        return c - '0';
    const char letter = ToUpper(c);
    return base == 16 && letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : -1;
}

template <class Char>
Char DecodeEntity(std::basic_string_view<Char> name)
{
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}, {"cr", '\n'},
    };
    for (const auto& [known, character] : kEntities) {
        if (std::equal(name.begin(), name.end(), known.begin(), known.end()))
            return character;
    }
    // "amp" is not in the table because this line already gives its character.
    return '&';
}

template <class Char>
std::basic_string<Char> DecodeEntities(std::basic_string_view<Char> text)
{
    std::basic_string<Char> result;
    for (size_t i = 0; i < text.size(); ++i) {
        // The name runs to the next ';', however far away; an '&' with none after it is copied as
        // it is. Decoded text is not read again, so "&amp;lt;" becomes "&lt;" and not '<'.
        const size_t end = text[i] == '&' ? text.find(';', i) : text.npos;
        if (end == text.npos) {
            result += text[i];
        } else {
            result += DecodeEntity(text.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    return result;
}

} // namespace

std::string StringToUpper(std::string_view text)
{
    return Transformed(text, ToUpper);
}

std::string StringToLower(std::string_view text)
{
    return Transformed(text, ToLower);
}

std::string Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::u16string StringToWString(std::string_view text)
{
    std::u16string result;
    // Without the cast, a byte from 0x80 up could be negative and widen to 0xFF80 or more.
    for (const char c : text)
        result += static_cast<unsigned char>(c);
    return result;
}

std::string WStringToString(std::u16string_view text)
{
    std::string result;
    for (const char16_t c : text) {
        if (c > 0xFF)
            return {};
        result += static_cast<char>(c);
    }
    return result;
}

bool StringToInt(std::string_view text, int32_t* out)
{
    *out = 0;
    if (text.empty())
        return false;

    const bool negative = text.front() == '-';
    uint32_t base = 10;
    // Unsigned, so that overflow wraps instead of being undefined. 0xFFFF8000 comes out as -32768.
    uint32_t value = 0;
    for (size_t i = negative; i < text.size(); ++i) {
        if (const int digit = DigitValue(text[i], base); digit >= 0)
            value = value * base + digit;
        else if (ToLower(text[i]) == 'x' && i == 1 && value == 0)
            base = 16;
        else
            return false;
    }
    *out = static_cast<int32_t>(negative ? 0 - value : value);
    return true;
}

bool StringToDouble(std::string_view text, double* out)
{
    *out = 0;
    if (text.empty())
        return false;

    const bool negative = text.front() == '-';
    size_t i = negative;
    double value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    // The character that ended the whole digits must be the point, and this test also steps over
    // it. ".5" and "3." both pass, while "1e5" fails at the 'e'.
    if (i < text.size() && text[i++] != '.')
        return false;
    for (double weight = 0.1; i < text.size(); ++i, weight *= 0.1) {
        if (!IsDigit(text[i]))
            return false;
        value += (text[i] - '0') * weight;
    }
    *out = negative ? -value : value;
    return true;
}

int32_t ParseInt(std::string_view text, int base)
{
    // The number is read in 64 bits and then clamped. The copy supplies the terminating null that
    // a view may lack.
    return SaturateToInt(std::strtoll(std::string(text).c_str(), nullptr, base));
}

uint32_t ParseUnsigned(std::string_view text, int base)
{
    constexpr long long kLargest = std::numeric_limits<uint32_t>::max();
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, base);
    // Values too far out on either side give the largest number: 5000000000 becomes 0xFFFFFFFF.
    // Smaller negative ones wrap in the cast, so -2 becomes 0xFFFFFFFE.
    return static_cast<uint32_t>(value > kLargest || value < -kLargest ? kLargest : value);
}

double ParseDouble(std::string_view text)
{
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::string CommaSeparate(int value)
{
    if (value < 0)
        return {};
    std::string digits = std::to_string(value);
    // Working from the right keeps the positions still to come valid: "1234567" becomes "1234,567"
    // and then "1,234,567".
    for (size_t group = digits.size(); group > 3; group -= 3)
        digits.insert(group - 3, 1, ',');
    return digits;
}

std::string StrFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string result = VFormat(format, arguments);
    va_end(arguments);
    return result;
}

std::string VFormat(const char* format, va_list arguments)
{
    char shortText[160];
    va_list firstPass;
    // A va_list can be walked only once, and a long text needs a second pass.
    va_copy(firstPass, arguments);
    // The result is the full length even when the buffer was too small. A formatting error is
    // negative and becomes 0, which gives an empty string.
    const size_t length = std::max(std::vsnprintf(shortText, sizeof shortText, format, firstPass), 0);
    va_end(firstPass);
    if (length < sizeof shortText)
        return {shortText, length};

    std::string longText(length, '\0');
    // The extra byte is the terminating null, which lands on the string's own.
    std::vsnprintf(longText.data(), length + 1, format, arguments);
    return longText;
}

std::string XMLDecodeString(std::string_view text)
{
    return DecodeEntities(text);
}

std::u16string XMLDecodeString(std::u16string_view text)
{
    return DecodeEntities(text);
}

int StrFindNoCase(std::string_view text, std::string_view part)
{
    // An empty part is found at 0, except in an empty text, which always gives -1.
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsWithNoCase(text.substr(i), part))
            return static_cast<int>(i);
    }
    return -1;
}

int StrCmpNoCase(std::string_view a, std::string_view b)
{
    const auto folded = [](std::string_view text, size_t i) {
        // Past its end a text reads as null characters, so "ab" sorts before "abc". Bytes from
        // 0x80 up are negative and sort even before that end.
        return static_cast<signed char>(i < text.size() ? ToUpper(text[i]) : '\0');
    };
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (folded(a, i) != folded(b, i))
            return folded(a, i) < folded(b, i) ? -1 : 1;
    }
    return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // The sizes must be compared too, because the padding in StrCmpNoCase makes a text equal to
    // itself with null characters added.
    return a.size() == b.size() && StrCmpNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // The size test comes first, as the subtraction would wrap for a text shorter than the suffix.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string CollapseSpaces(std::string_view line)
{
    constexpr size_t kLongestLine = 2047;
    std::string result;
    for (const char c : line) {
        if (c != ' ' && c != '\t') {
            // A line feed vanishes without leaving a space, so "a\nb" becomes "ab".
            if (c != '\n')
                result += c;
        } else if (!result.empty() && result.back() != ' ') {
            result += ' ';
        }
    }
    // The cut comes before the trim because it can leave a space at the end. Spaces are never
    // doubled here, so removing one is enough.
    result.resize(std::min(result.size(), kLongestLine));
    if (result.ends_with(' '))
        result.pop_back();
    return result;
}

std::optional<std::string> GetLineToken(std::string_view line, int index)
{
    for (int word = 0; !line.empty(); ++word) {
        // Without another space the word runs to the end of the line. Two spaces in a row would
        // count as having an empty word between them, and a single trailing space adds no word.
        const size_t end = std::min(line.find(' '), line.size());
        if (word == index)
            return std::string(line.substr(0, end));
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return std::nullopt;
}

} // namespace Fw
