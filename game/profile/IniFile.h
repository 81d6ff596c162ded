// The game's ".ini" files, all of whose keys lie in the section "Game".
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kIniHeading = "[Game]";

// The key's first value, without the spaces around it. The case of the section and the key does not matter.
std::optional<std::string> FindIniValue(std::string_view ini, std::string_view key);
