/*
 * Makes a uniquely named folder, writes files below it and removes the whole tree on destruction.
 */
#include "tests/support/TempFolder.h"

#include "platform/Files.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

TempFolder::TempFolder()
{
    const char* parent = std::getenv("TMPDIR");
    // TMPDIR counts only when it is absolute; unset, empty or relative values fall back to /tmp.
    m_strPath = std::string(parent && *parent == '/' ? parent : "/tmp") + "/gravenhollow-XXXXXX";
    // mkdtemp replaces the six X in place, so m_strPath then holds the real name.
    if (!mkdtemp(m_strPath.data()))
        throw std::runtime_error("Cannot make " + m_strPath);
}

TempFolder::~TempFolder()
{
    Os::RemoveTree(m_strPath);
}

std::string TempFolder::Path(std::string_view relative) const
{
    return m_strPath + '/' + std::string(relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view contents) const
{
    std::string path = Path(relative);
    if (!Os::MakeFolders(path.substr(0, path.find_last_of("/\\"))) || !Os::WriteFile(path, contents))
        throw std::runtime_error("Cannot write " + path);
    return path;
}

} // namespace Testing
