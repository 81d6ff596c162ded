/*
 * Wraps the platform's file calls, and cuts text held in memory into lines.
 */
#include "framework/base/FileUtilities.h"

#include "framework/base/Paths.h"
#include "platform/Files.h"

#include <algorithm>

namespace Fw {

void MkDir(std::string_view path)
{
    Os::MakeFolders(path);
}

void MakeDirsForPath(std::string_view filePath)
{
    MkDir(GetFileDir(filePath));
}

bool Deltree(std::string_view folder)
{
    // The shortest names are the working folder and the root.
    return folder.size() >= 2 && Os::FolderExists(folder) && Os::RemoveTree(RemoveTrailingSlash(folder));
}

int64_t FileGetTime(std::string_view path)
{
    const std::optional<Os::FileInfo> info = Os::GetFileInfo(path);
    return info ? info->modified : 0;
}

std::string ReadTextLine(std::string_view& stream)
{
    constexpr size_t kLongestLine = 511;
    const size_t end = std::min(stream.find('\n'), stream.size());
    const std::string_view line = stream.substr(0, std::min(end, kLongestLine));
    // Removes the line at its full length, so the part beyond the limit is dropped and does not
    // turn up as the next line.
    stream.remove_prefix(std::min(end + 1, stream.size()));
    // From "ab\r\ncd" the line is "ab\r", returned as "ab". A line of nothing but '\r' becomes
    // empty, since npos + 1 is 0.
    return std::string(line.substr(0, line.find_last_not_of('\r') + 1));
}

} // namespace Fw
