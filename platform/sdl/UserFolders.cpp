/*
 * Picks the user's folders from the environment, and falls back on the home folder or a folder
 * under /tmp.
 */
#include "platform/sdl/UserFolders.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace Os {
namespace {

// A relative path would move with the working folder, so it counts as unset.
std::optional<std::string> FolderFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || *value != '/')
        return std::nullopt;
    const std::string folder = value;
    // Trailing slashes go, so "/home/me/" becomes "/home/me". A lone "/" becomes empty, and adding
    // "/.config" to it still gives an absolute path.
    return folder.substr(0, folder.find_last_not_of('/') + 1);
}

std::string HomeFolder()
{
    if (const std::optional<std::string> home = FolderFrom("HOME"))
        return *home;
    // Without a usable HOME the account database is asked, by the effective user.
    const passwd* account = getpwuid(geteuid());
    return account ? account->pw_dir : UserRuntimeFolder();
}

} // namespace

std::string UserDataFolder()
{
    return FolderFrom("XDG_DATA_HOME").value_or(HomeFolder() + "/.local/share");
}

std::string UserConfigFolder()
{
    return FolderFrom("XDG_CONFIG_HOME").value_or(HomeFolder() + "/.config");
}

std::string UserRuntimeFolder()
{
    // The user's number keeps users apart: 1000 gets "/tmp/gravenhollow-user-1000".
    return FolderFrom("XDG_RUNTIME_DIR").value_or("/tmp/gravenhollow-user-" + std::to_string(geteuid()));
}

} // namespace Os
