// Breaks a label's text into the lines that it draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fw {
class Font;
}

struct hxTextLine {
    std::string text;
    int revealed = 0; // how many of its bytes show in full; may exceed its length
};

// A backslash and an 'n' end a line, and leave a space at its end. With a `wrapWidth`, a line that reaches it is broken
// at its last space, or else before its last character. Lines beyond the first `revealed` bytes are left out.
std::vector<hxTextLine> hxBreakIntoLines(std::string_view text, Fw::Font& font, std::optional<int> wrapWidth,
                                         int revealed);
