#include "framework/app/CommandLine.h"

#include "framework/AppSettings.h"
#include "framework/app/NumberedFiles.h"
#include "framework/base/Environment.h"
#include "framework/base/Strings.h"
#include "platform/Files.h"

#include <algorithm>
#include <utility>

namespace Fw {
namespace {

constexpr int kDefaultKeepCount = 5;

NumberedFiles NumberedRecordings(std::string_view prefix)
{
    return NumberedFiles(InAppDataFolder(prefix), ".dmo");
}

void RecordNumbered(AppSettings& settings, const std::string& value)
{
    const int keepCount = ParseInt(value) > 0 ? ParseInt(value) : kDefaultKeepCount;
    const int newest = GetDemoFileNumber(settings.demoPrefix, keepCount, true);
    settings.demoFileName = NumberedRecordings(settings.demoPrefix).GetPath(int64_t(newest) + 1);
    settings.demoMode = DemoMode::Recording;
}

void PlayNumbered(AppSettings& settings, const std::string& value)
{
    const int age = std::max(ParseInt(value), 1) - 1;
    const int newest = GetDemoFileNumber(settings.demoPrefix, age, false);
    settings.demoFileName = NumberedRecordings(settings.demoPrefix).GetPath(int64_t(newest) - age);
    settings.demoMode = DemoMode::Playing;
}

struct Switch {
    std::string_view name;
    void (*apply)(AppSettings&, const std::string& value); // null: accepted, but none of the framework's business
};

constexpr Switch kSwitches[] = {
    {"-play", [](AppSettings& s, const std::string&) { s.demoMode = DemoMode::Playing; }},
    {"-record", [](AppSettings& s, const std::string&) { s.demoMode = DemoMode::Recording; }},
    {"-playnum", PlayNumbered},
    {"-recnum", RecordNumbered},
    {"-demofile", [](AppSettings& s, const std::string& value) { s.demoFileName = InAppDataFolder(value); }},
    {"-screensaver", [](AppSettings& s, const std::string&) { s.screenSaverMode = true; }},
    {"-changedir", [](AppSettings& s, const std::string& value) { s.changeDirTarget = value; }},
    {"-4:3", [](AppSettings& s, const std::string&) { s.aspectSwitches.force4x3 = true; }},
    {"-16:9", [](AppSettings& s, const std::string&) { s.aspectSwitches.force16x9 = true; }},
    {"-16:10", [](AppSettings& s, const std::string&) { s.aspectSwitches.force16x10 = true; }},
    {"-crash", nullptr},
    {"-editor", nullptr},
};

} // namespace

std::vector<Parameter> SplitParameters(std::string_view text)
{
    std::vector<Parameter> parameters;
    Parameter current;
    bool inQuotes = false;
    bool inValue = false;

    // A parameter without a name never ends, and so swallows all that follows.
    const auto endParameter = [&] {
        if (current.name.empty())
            return;
        parameters.push_back(std::exchange(current, {}));
        inValue = false;
    };

    for (const char c : text) {
        if (c == '"')
            inQuotes = !inQuotes;
        if (c == '"' || (c == ' ' && !inQuotes)) {
            if (!inQuotes)
                endParameter();
        } else if (c == '=') {
            inValue = true;
        } else {
            (inValue ? current.value : current.name) += c;
        }
    }
    endParameter();
    return parameters;
}

bool ApplyParameter(const Parameter& parameter, AppSettings& settings)
{
    for (const Switch& known : kSwitches) {
        if (known.name != parameter.name)
            continue;
        if (known.apply)
            known.apply(settings, parameter.value);
        return true;
    }
    // The entry function reads its start screen from these.
    return Contains(parameter.name, "-screen");
}

int GetDemoFileNumber(std::string_view prefix, int keepCount, bool deleteOldest)
{
    const NumberedFiles recordings = NumberedRecordings(prefix);
    const std::set<int> numbers = recordings.FindNumbers();
    if (numbers.empty())
        return 0;
    if (deleteOldest && std::cmp_greater_equal(numbers.size(), keepCount))
        Os::RemoveFile(recordings.GetPath(*numbers.begin()));
    return *numbers.rbegin();
}

std::string InAppDataFolder(std::string_view fileName)
{
    const auto has = [&](size_t index, char c) { return index < fileName.size() && fileName[index] == c; };
    const bool isAbsolute = has(0, '/') || has(1, ':') || has(2, '\\');
    return (isAbsolute ? "" : GetAppDataFolder()) + std::string(fileName);
}

} // namespace Fw
