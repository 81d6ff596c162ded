/*
 * Splits and joins paths purely as text. GetFullPath does the largest job: it takes the drive off
 * the folder, lets StepInto apply the path's components one at a time, then puts the drive back
 * and unifies the separators.
 */
#include "framework/base/Paths.h"

#include "framework/base/Strings.h"

#include <algorithm>

namespace Fw {
namespace {

constexpr std::string_view kSeparators = "\\/";

bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':';
}

// `folder` is not empty and ends in a separator.
void StepInto(std::string& folder, std::string_view component, char separator)
{
    if (component == ".")
        return;
    if (component == "..") {
        // The final separator is left out to find the last component. For "a\b\" that is "b", and
        // cutting 2 characters leaves "a\". A last component of ".." cannot be undone, so another
        // ".." is added after it.
        const std::string_view last = GetFileNameWithExtension(std::string_view(folder).substr(0, folder.size() - 1));
        if (last != "..")
            return folder.resize(folder.size() - last.size() - 1);
    }
    folder.append(component) += separator;
}

} // namespace

bool IsAbsolutePath(std::string_view path)
{
    return path.starts_with('/') || HasDrive(path);
}

std::string GetFullPath(std::string_view path, std::string_view folder)
{
    if (IsAbsolutePath(path))
        return std::string(path);

    const char separator = Contains(path, "\\") || Contains(folder, "\\") ? '\\' : '/';
    // With the drive set aside, ".." cannot remove it: "..\b" against "C:\a" gives "C:\b".
    const std::string_view drive = folder.substr(0, HasDrive(folder) ? 2 : 0);
    std::string result = AddTrailingSlash(folder.substr(drive.size()));
    // Only components followed by a separator are worked off; the rest is appended as it stands.
    // The loop also ends when the folder is used up, so "..\..\b" against "a" gives "..\b".
    for (size_t end; !result.empty() && (end = path.find_first_of(kSeparators)) != path.npos;) {
        StepInto(result, path.substr(0, end), separator);
        path.remove_prefix(end + 1);
    }
    result.insert(0, drive).append(path);

    // A leading '/' is what marks a path as absolute, so it stays.
    const size_t root = result.starts_with('/') ? 1 : 0;
    // This also converts the '\' that AddTrailingSlash may have added to a folder written with
    // '/'.
    std::replace_if(result.begin() + root, result.end(), IsSeparator, separator);
    return result;
}

std::string GetFileDir(std::string_view path)
{
    const size_t last = path.find_last_of(kSeparators);
    return std::string(path.substr(0, last == path.npos ? 0 : last));
}

std::string GetFileName(std::string_view path)
{
    const std::string_view name = GetFileNameWithExtension(path);
    // Only the last extension goes: "a.b.txt" gives "a.b". Without a dot the whole name stays.
    return std::string(name.substr(0, name.rfind('.')));
}

std::string_view GetFileNameWithExtension(std::string_view path)
{
    const size_t last = path.find_last_of(kSeparators);
    return last == path.npos ? path : path.substr(last + 1);
}

std::string RemoveTrailingSlash(std::string_view path)
{
    if (!path.empty() && IsSeparator(path.back()))
        path.remove_suffix(1);
    return std::string(path);
}

std::string AddTrailingSlash(std::string_view path)
{
    std::string result(path);
    if (!path.empty() && !IsSeparator(path.back()))
        result += '\\';
    return result;
}

bool WildcardMatch(std::string_view pattern, std::string_view name)
{
    for (; !pattern.empty() && !name.empty(); name.remove_prefix(1)) {
        if (pattern.front() == '*') {
            // The '*' stays in the pattern and swallows characters until one equals the character
            // after it; then both leave the pattern. So "*.txt" matches "a.txt" but not "a.b.txt",
            // where the first dot already ends the '*'.
            if (pattern.substr(1).starts_with(name.front()))
                pattern.remove_prefix(2);
            else if (name.front() == '\\')
                return false;
        } else if (pattern.front() == '?' || pattern.front() == name.front()) {
            pattern.remove_prefix(1);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace Fw
