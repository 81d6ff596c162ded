/*
 * Scans the text line by line and stops at the first match in the right section. Nothing is
 * cached, so each lookup starts again from the top.
 */
#include "game/profile/IniFile.h"

#include "framework/base/FileUtilities.h"
#include "framework/base/Strings.h"

std::optional<std::string> FindIniValue(std::string_view ini, std::string_view key)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (ini.starts_with(kByteOrderMark))
        ini.remove_prefix(kByteOrderMark.size());

    bool inSection = false;
    while (!ini.empty()) {
        const std::string line = Fw::Trim(Fw::ReadTextLine(ini));
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        const size_t equals = line.find('=');
        // Any other heading switches matching off again until the next "[Game]".
        if (line.starts_with('['))
            inSection = Fw::StartsWithNoCase(line, kIniHeading);
        else if (inSection && equals != std::string::npos && Fw::EqualsNoCase(Fw::Trim(line.substr(0, equals)), key))
            return Fw::Trim(line.substr(equals + 1));
    }
    return std::nullopt;
}
