/*
 * Answers version questions by asking the platform on each call, and keeps the two folders in
 * globals. The base folder has to be set before StripBaseFolder is of use: while it is empty, no
 * absolute path matches.
 */
#include "framework/base/Environment.h"

#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "platform/Platform.h"
#include "platform/System.h"

#include <algorithm>

namespace Fw {
namespace {

std::string gAppDataFolder;
std::string gBaseFolder;

bool IsSamePathCharacter(char a, char b)
{
    return ToUpper(a) == ToUpper(b) || (IsSeparator(a) && IsSeparator(b));
}

} // namespace

bool IsWin9x()
{
    const std::optional<Os::OsVersion> version = Os::Current().GetSystem().Version();
    return version && version->family == Os::OsVersion::Family::Windows9x;
}

bool IsVistaOrLater()
{
    constexpr int kVista = 6;
    const std::optional<Os::OsVersion> version = Os::Current().GetSystem().Version();
    // With no version known the answer is no, here and in IsWin9x.
    return version && version->major >= kVista;
}

void SetAppDataFolder(std::string_view folder)
{
    if (IsVistaOrLater())
        gAppDataFolder = AddTrailingSlash(folder);
}

std::string GetAppDataFolder()
{
    return gAppDataFolder;
}

void SetBaseFolder(std::string_view folder)
{
    gBaseFolder = AddTrailingSlash(folder);
}

const std::string& GetBaseFolder()
{
    return gBaseFolder;
}

std::optional<std::string_view> StripBaseFolder(std::string_view path)
{
    if (!IsAbsolutePath(path))
        return path;
    // A path shorter than the base folder gives a shorter head, which std::equal rejects because
    // it gets both ends. With base "C:\Game\", "c:/game/a.txt" leaves "a.txt", a view into the
    // caller's text.
    const std::string_view head = path.substr(0, gBaseFolder.size());
    if (head.empty()
        || !std::equal(head.begin(), head.end(), gBaseFolder.begin(), gBaseFolder.end(), IsSamePathCharacter))
        return std::nullopt;
    return path.substr(head.size());
}

} // namespace Fw
