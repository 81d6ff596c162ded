// The framework's switches: recording and playback, screen-saver mode, the working folder and the logical width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fw {

struct AppSettings;

struct Parameter {
    std::string name;
    std::string value;

    bool operator==(const Parameter&) const = default;
};

// Spaces outside double quotes separate, and so does a closing quote. The value is what follows the first "=",
// less any further "=".
std::vector<Parameter> SplitParameters(std::string_view text);

// False for a name that is not known.
bool ApplyParameter(const Parameter& parameter, AppSettings& settings);

// The highest number among the numbered recordings in the application-data folder, or 0. With `deleteOldest`, the
// lowest is deleted if there are `keepCount` or more.
int GetDemoFileNumber(std::string_view prefix, int keepCount, bool deleteOldest);

// The name as it is if it counts as absolute, and else below the application-data folder.
std::string InAppDataFolder(std::string_view fileName);

} // namespace Fw
