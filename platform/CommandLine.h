// The program reads its switches from one line of text, in which double quotes protect spaces.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Os {

// From main's arguments: the program's path in quotes, then the parameters, as in
// "/opt/game" -record -changedir="My Games".
std::string JoinCommandLine(std::span<const char* const> arguments);

// What follows the program's path and the space after it. Search this for switches, never the whole line.
std::string_view ParametersOf(std::string_view commandLine);

} // namespace Os
