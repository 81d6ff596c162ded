// Finds the calls of the live-tweak macro in a source text, outside its strings and comments, and reads their values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fw {

class ModValParser {
public:
    struct Call {
        int line = 0;
        std::string_view argument; // from after the opening parenthesis to the end of the line
    };

    // Only the field of the argument's own kind is set.
    struct Value {
        int integer = 0;
        double real = 0;
        std::string text;
    };

    explicit ModValParser(std::string_view source)
        : m_Source(source)
    {
    }

    // Nothing at the end of the source, or at an error.
    std::optional<Call> NextCall();

    // What could not be read ("quotes", "c comment" or "c++ comment"), or null.
    const char* GetError() const { return m_pError; }
    int GetLine() const { return m_iLine; }

    static std::optional<Value> ParseArgument(std::string_view argument);

private:
    bool At(std::string_view text) const { return m_Source.substr(m_iPosition).starts_with(text); }
    bool AtEnd() const { return m_iPosition >= m_Source.size(); }
    bool SkipContinuation();
    void Advance(size_t count = 1);
    bool FollowsMacroName() const;
    void SkipString();
    void SkipLineComment();
    void SkipBlockComment();

    std::string_view m_Source;
    size_t m_iPosition = 0;
    size_t m_iLineStart = 0;
    int m_iLine = 1;
    const char* m_pError = nullptr;
};

} // namespace Fw
