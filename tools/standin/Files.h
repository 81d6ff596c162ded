// What the generator makes: the bytes of files, by their path below the program's folder.
#pragma once

#include <algorithm>
#include <map>
#include <string>

namespace StandIn {

using Files = std::map<std::string, std::string>;

// The game ignores case and its code spells one folder in several ways, so files are written in lower case.
inline std::string FilePath(std::string path)
{
    for (char& letter : path)
        letter = letter == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(letter)));
    return path;
}

// As a layout names a file.
inline std::string GamePath(std::string path)
{
    std::ranges::replace(path, '/', '\\');
    return path;
}

} // namespace StandIn
