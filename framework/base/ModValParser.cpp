/*
 * Scans source text in a single pass and stops at each opening parenthesis that follows the
 * macro's name. Strings and comments are tested for first, so a call written inside one is not
 * found. Movement goes through Advance, which keeps the line number and the line start that
 * FollowsMacroName looks back to. Once an error is set, NextCall returns nothing from then on.
 * ParseArgument is independent of the scan and reads the text that a call carries.
 */
#include "framework/base/ModValParser.h"

#include "framework/base/Strings.h"

namespace Fw {
namespace {

// The first character is taken to be the opening quote. A missing closing quote, or an escape not
// listed here, gives nothing.
std::optional<std::string> ParseString(std::string_view argument)
{
    constexpr std::string_view kEscapes = "\"\\nt";
    constexpr std::string_view kMeanings = "\"\\\n\t";
    std::string text;
    for (size_t i = 1; i < argument.size(); ++i) {
        if (argument[i] == '"')
            return text;
        if (argument[i] != '\\') {
            text += argument[i];
            continue;
        }
        const size_t escape = ++i < argument.size() ? kEscapes.find(argument[i]) : kEscapes.npos;
        if (escape == kEscapes.npos)
            break;
        text += kMeanings[escape];
    }
    return std::nullopt;
}

} // namespace

std::optional<ModValParser::Call> ModValParser::NextCall()
{
    while (!AtEnd() && !m_pError) {
        if (At("\"")) {
            SkipString();
        } else if (At("//")) {
            SkipLineComment();
        } else if (At("/*")) {
            SkipBlockComment();
        } else if (At("(") && FollowsMacroName()) {
            Advance();
            // This is a view into the source, which must outlive it. The position stays at the
            // argument's start, so the next call scans through the argument too and skips a quoted
            // value as a string.
            const std::string_view rest = m_Source.substr(m_iPosition);
            return Call{m_iLine, rest.substr(0, rest.find('\n'))};
        } else {
            Advance();
        }
    }
    return std::nullopt;
}

std::optional<ModValParser::Value> ModValParser::ParseArgument(std::string_view argument)
{
    if (argument.starts_with('"')) {
        std::optional<std::string> text = ParseString(argument);
        return text ? std::optional(Value{.text = std::move(*text)}) : std::nullopt;
    }

    const size_t end = argument.find(')');
    if (end == argument.npos)
        return std::nullopt;
    std::string_view number = argument.substr(0, end);
    Value value;
    // Integers are tried before the suffix is cut, so "0x1f" is 31 and keeps its last digit.
    // "0.5f" fails here, which leaves the integer at 0, and is read as 0.5 below.
    if (StringToInt(number, &value.integer))
        return value;
    if (number.ends_with('f'))
        number.remove_suffix(1);
    return StringToDouble(number, &value.real) ? std::optional(value) : std::nullopt;
}

// A backslash that joins the next line to this one.
bool ModValParser::SkipContinuation()
{
    for (const std::string_view continuation : {"\\\n", "\\\r\n"}) {
        if (At(continuation)) {
            Advance(continuation.size());
            return true;
        }
    }
    return false;
}

void ModValParser::Advance(size_t count)
{
    for (; count > 0 && !AtEnd(); --count) {
        if (m_Source[m_iPosition++] == '\n') {
            ++m_iLine;
            m_iLineStart = m_iPosition;
        }
    }
}

// "M" or "M1" to "M9", after something on the same line that is not a letter.
bool ModValParser::FollowsMacroName() const
{
    std::string_view before = m_Source.substr(m_iLineStart, m_iPosition - m_iLineStart);
    if (!before.empty() && before.back() >= '1' && before.back() <= '9')
        before.remove_suffix(1);
    return before.size() >= 2 && before.back() == 'M' && !IsLetter(before[before.size() - 2]);
}

void ModValParser::SkipString()
{
    for (Advance(); !AtEnd() && !At("\n");) {
        if (At("\""))
            return Advance();
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. Line joins go first: two steps over a backslash and '\r' would stop at the '\n'
        // and report an error.
        if (!SkipContinuation())
            Advance(At("\\") ? 2 : 1);
    }
    m_pError = "quotes";
}

void ModValParser::SkipLineComment()
{
    while (!AtEnd() && !At("\n")) {
        if (!SkipContinuation())
            Advance();
        else if (AtEnd())
            m_pError = "c++ comment";
    }
}

void ModValParser::SkipBlockComment()
{
    for (Advance(2); !AtEnd(); Advance()) {
        if (At("*/"))
            return Advance(2);
    }
    m_pError = "c comment";
}

} // namespace Fw
