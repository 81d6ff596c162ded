// Conversions between the narrow texts of the game (code page 1252, which is "ANSI" here, or 1251 for Russian),
// UTF-16 and UTF-8. None of them fails: a character that a code page lacks becomes '?', and invalid UTF-8 becomes
// U+FFFD. Every byte string survives the way to UTF-8 and back, which saved games rely on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// These three stop at a zero byte.
std::u16string hxAnsiToWide(std::string_view text);
std::u16string hxCodePageToWide(std::string_view text, bool cyrillic);
std::u16string hxUtf8ToWide(std::string_view text);

std::string hxWideToAnsi(std::u16string_view text);
std::string hxWideToCodePage(std::u16string_view text, bool cyrillic);
std::string hxWideToUtf8(std::u16string_view text);

// Between a game text and its form in a file. In Korean and Japanese both are UTF-8, and nothing changes.
std::string hxAnsiToUtf8(std::string_view text);
std::string hxUtf8ToAnsi(std::string_view text);

namespace Fw {

// The byte of a typed character, if code page 1252 has one.
std::optional<char> CodePointToAnsi(char32_t codePoint);

bool IsValidUtf8(std::string_view text);

} // namespace Fw
