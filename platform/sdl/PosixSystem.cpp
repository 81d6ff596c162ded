/*
 * Answers questions about the process from Linux, the C library and SDL, and hands folder watching
 * and crash handling to their own modules. Both kinds of text end up on stderr through WriteError.
 * Debug text gets there only if the flag read at construction allows it.
 */
#include "platform/sdl/PosixSystem.h"

#include "platform/sdl/CrashHandler.h"
#include "platform/sdl/InotifyWatcher.h"
#include "platform/sdl/UserFolders.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Os {

PosixSystem::PosixSystem()
    : m_bShowsDebugText(std::getenv("GRAVENHOLLOW_DEBUG") != nullptr)
{
}

std::string PosixSystem::ExecutablePath()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length. A
    // failure gives -1 and thus an empty path.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return length > 0 ? std::string(path, length) : std::string();
}

std::string PosixSystem::DataFolder()
{
    return UserDataFolder();
}

bool PosixSystem::HasMediaSupport()
{
    return SDL_GetNumVideoDrivers() > 0 && SDL_GetNumAudioDrivers() > 0;
}

std::unique_ptr<DirectoryWatcher> PosixSystem::WatchDirectory(std::string_view folder,
                                                              DirectoryWatcher::Callback onChange)
{
    return std::make_unique<InotifyWatcher>(folder, std::move(onChange));
}

bool PosixSystem::OpenUrl(std::string_view url)
{
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

void PosixSystem::WriteDebug(std::string_view text)
{
    if (m_bShowsDebugText)
        WriteError(text);
}

void PosixSystem::WriteError(std::string_view text)
{
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stderr);
}

void PosixSystem::InstallCrashHandler()
{
    InstallBacktraceOnCrash();
}

} // namespace Os
