// The game's bitmap fonts, drawn from the system's, for every language.
#pragma once

#include "tools/standin/Canvas.h"
#include "tools/standin/Files.h"

namespace StandIn {

struct Font {
    std::string_view name;
    Typeface face;

    std::string File() const { return "fonts\\" + std::string(name) + ".txt"; }
    int Ascent() const { return int(std::ceil(face.size * 0.95)); }
    int LineHeight() const { return int(std::ceil(face.size * 1.25)); }
};

inline constexpr Font kTextFont{"text", {19}};
inline constexpr Font kHeadingFont{"heading", {26}};

inline constexpr Font kFonts[] = {
    {"small", {16}},
    kTextFont,
    kHeadingFont,
    {"title", {56}},
    // The engine asks for these two by name.
    {"console", {12, false, "DejaVu Sans Mono"}},
    {"vinerhanditc16bold", {16, true}},
};

Files MakeFonts();

} // namespace StandIn
