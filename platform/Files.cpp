/*
 * Finds names given with backslashes or the wrong case on a case-sensitive file system, and reads,
 * writes and maps files through POSIX calls. Paths are first given their spelling on disk by
 * ResolvePath, or by ResolveEntry where the entry itself is meant rather than what a link leads
 * to. Whole reads go through ReadWhole and InputFile, whole writes through WriteWhole and
 * OutputFile. OutputFile gathers failures in m_bGood, and in Replace mode it fills a temporary
 * file that takes the real name only in Finish. Failure is reported in return values or as an
 * empty object.
 */
#include "platform/Files.h"

#include "platform/Ascii.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Os {
namespace {

// The user's umask narrows these.
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;

// Uses lstat, so a link whose target is gone still counts as an entry.
bool EntryExists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// An empty folder means the working folder, so Join("", "a") must give "a"; a slash in front would
// make it start at the root.
std::string Join(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Unsorted.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    // opendir fails on an empty string, so the working folder has to be named ".".
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

// Of several spellings the lowest wins, so that the answer does not depend on the order on disk.
std::string SpellingIn(const std::string& folder, const std::string& name)
{
    // The folder is empty or ends in a slash, so plain joining works. An empty name comes from a
    // leading or doubled slash and must stay empty.
    if (name.empty() || EntryExists(folder + name))
        return name;
    std::vector<std::string> spellings = NamesIn(folder);
    std::erase_if(spellings, [&](const std::string& other) { return !SameName(other, name); });
    return spellings.empty() ? name : *std::min_element(spellings.begin(), spellings.end());
}

// Without trailing slashes, which would make a link stand for the folder it leads to.
std::string ResolveEntry(std::string_view path)
{
    std::string resolved = ResolvePath(path);
    // The size check keeps the root "/" from becoming an empty path.
    while (resolved.size() > 1 && resolved.back() == '/')
        resolved.pop_back();
    return resolved;
}

std::optional<FileInfo> Describe(const std::string& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    const bool isLink = S_ISLNK(status.st_mode);
    // When the target cannot be reached, status still describes the link itself, which gives size
    // 0 and no folder.
    if (struct stat target; isLink && stat(path.c_str(), &target) == 0)
        status = target;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    return FileInfo{.name = path.substr(path.rfind('/') + 1),
                    .size = S_ISREG(status.st_mode) ? static_cast<uint64_t>(status.st_size) : 0,
                    .modified = status.st_mtime,
                    .isFolder = S_ISDIR(status.st_mode),
                    .isLink = isLink};
}

// The size is the one taken on opening. A file that has shrunk since then gives nullopt, while
// bytes added later are left out. An empty file gives an empty value, not nullopt.
template <class Bytes>
std::optional<Bytes> ReadWhole(std::string_view path)
{
    const InputFile file(path);
    if (!file)
        return std::nullopt;
    Bytes bytes(file.Size(), 0);
    if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    return bytes;
}

// The results of opening and of Write need no check here, for Finish is false after either has
// failed.
template <class Bytes>
bool WriteWhole(std::string_view path, Bytes contents, OutputFile::Mode mode)
{
    OutputFile file(path, mode);
    file.Write(contents.data(), contents.size());
    return file.Finish();
}

// Describe follows links, so isLink has to be tested before isFolder; otherwise a link to a folder
// would have the contents of its target removed.
bool RemoveEntry(const std::string& path)
{
    const std::optional<FileInfo> info = Describe(path);
    if (!info || info->isLink || !info->isFolder)
        return unlink(path.c_str()) == 0;
    for (const std::string& name : NamesIn(path))
        RemoveEntry(Join(path, name)); // whatever stays behind makes rmdir fail
    return rmdir(path.c_str()) == 0;
}

// Replacing a link would cut it, so the file it leads to is replaced instead.
std::string FollowLinks(const std::string& path)
{
    char target[PATH_MAX];
    return realpath(path.c_str(), target) ? target : path;
}

// The temporary lies beside its target because rename cannot cross file systems. The process id
// keeps programs apart and the atomic count keeps threads apart: "a.txt" may become
// "a.txt.812-0.tmp", then "a.txt.812-1.tmp".
std::string TemporaryNameFor(const std::string& path)
{
    static std::atomic<unsigned> count;
    return path + '.' + std::to_string(getpid()) + '-' + std::to_string(count++) + ".tmp";
}

// A rename survives a power cut only once its folder has reached the disk.
void SyncFolderOf(const std::string& path)
{
    // "save/a.dat" gives "save/." and a bare "a.dat" gives ".", so there is always a folder to
    // open.
    const std::string folder = path.substr(0, path.rfind('/') + 1) + '.';
    if (const Descriptor handle{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        fsync(handle.Get());
}

} // namespace

// An exact match of the whole path saves listing any folder. Otherwise the result grows by one
// component at a time, each looked up in the folder resolved so far: for "Data\MAPS\x" with
// "data/maps" on disk, "data", then "data/maps", then "data/maps/x". Below a missing folder
// nothing can be listed, so the rest stays as given.
std::string ResolvePath(std::string_view path)
{
    std::string given(path);
    std::replace(given.begin(), given.end(), '\\', '/');
    if (EntryExists(given))
        return given;

    std::string resolved;
    for (size_t start = 0;;) {
        const size_t end = given.find('/', start);
        resolved += SpellingIn(resolved, given.substr(start, end - start));
        if (end == std::string::npos)
            return resolved;
        resolved += '/';
        start = end + 1;
    }
}

// Walks both strings once and backs up only to the latest star. With "a*b" and "acb", the star
// sets afterStar to 2 and swallowed to 1; "c" does not fit "b", so swallowed becomes 2 and
// matching resumes there, where "b" fits.
bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    if (pattern == "*.*")
        return true;

    // On a mismatch only the latest star needs to swallow more.
    std::optional<size_t> afterStar;
    size_t swallowed = 0;
    size_t p = 0;
    for (size_t n = 0; n < name.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            swallowed = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (afterStar) {
            p = *afterStar;
            n = ++swallowed;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which can stand for
    // nothing.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

std::optional<FileInfo> GetFileInfo(std::string_view path)
{
    return Describe(ResolveEntry(path));
}

// Follows links, so a link with no target does not exist here, although GetFileInfo describes it.
bool FileExists(std::string_view path)
{
    struct stat status;
    return stat(ResolvePath(path).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool FolderExists(std::string_view path)
{
    const std::optional<FileInfo> info = GetFileInfo(path);
    return info && info->isFolder;
}

// Reading the names takes R_OK; reaching the entries behind them, as ListFolder does, takes X_OK.
bool CanListFolder(std::string_view path)
{
    return FolderExists(path) && access(ResolvePath(path).c_str(), R_OK | X_OK) == 0;
}

std::vector<FileInfo> ListFolder(std::string_view folder, std::string_view pattern)
{
    const std::string resolved = ResolvePath(folder);
    std::vector<std::string> names = NamesIn(resolved);
    std::erase_if(names, [&](const std::string& name) { return !MatchesPattern(pattern, name); });
    std::sort(names.begin(), names.end(), NameComesFirst);

    std::vector<FileInfo> entries;
    for (const std::string& name : names) {
        // An entry that vanished after the names were read is left out.
        if (std::optional<FileInfo> info = Describe(Join(resolved, name)))
            entries.push_back(std::move(*info));
    }
    return entries;
}

std::optional<std::string> ReadFile(std::string_view path)
{
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(std::string_view path)
{
    return ReadWhole<std::vector<uint8_t>>(path);
}

bool WriteFile(std::string_view path, std::string_view contents)
{
    return WriteWhole(path, contents, OutputFile::Mode::Truncate);
}

bool WriteFile(std::string_view path, std::span<const uint8_t> contents)
{
    return WriteWhole(path, contents, OutputFile::Mode::Truncate);
}

bool AppendToFile(std::string_view path, std::string_view contents)
{
    return WriteWhole(path, contents, OutputFile::Mode::Append);
}

bool ReplaceFile(std::string_view path, std::string_view contents)
{
    return WriteWhole(path, contents, OutputFile::Mode::Replace);
}

bool ReplaceFile(std::string_view path, std::span<const uint8_t> contents)
{
    return WriteWhole(path, contents, OutputFile::Mode::Replace);
}

// The source is held in memory in full before the target is touched, so a failed read changes
// nothing. The copy gets a new modification time.
bool CopyFile(std::string_view from, std::string_view to)
{
    const std::optional<std::string> contents = ReadFile(from);
    return contents && ReplaceFile(to, *contents);
}

// rename replaces an existing target file in one step, but fails between file systems.
bool RenameFile(std::string_view from, std::string_view to)
{
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool RemoveFile(std::string_view path)
{
    return unlink(ResolveEntry(path).c_str()) == 0;
}

bool SetModifiedTime(std::string_view path, int64_t secondsSince1970)
{
    // UTIME_OMIT leaves the access time as it is.
    const timespec accessedAndModified[] = {{0, UTIME_OMIT}, {secondsSince1970, 0}};
    return utimensat(AT_FDCWD, ResolvePath(path).c_str(), accessedAndModified, 0) == 0;
}

// The target is stored exactly as given, without ResolvePath, so its slashes and case must already
// be right.
bool MakeLink(std::string_view target, std::string_view link)
{
    return symlink(std::string(target).c_str(), ResolveEntry(link).c_str()) == 0;
}

bool MakeFolders(std::string_view path)
{
    const std::string resolved = ResolveEntry(path);
    // For "a/b/c" this makes "a" and "a/b". Failures are ignored, since a folder that exists
    // already is one too; the last mkdir and FolderExists decide the result.
    for (size_t end = resolved.find('/'); end != std::string::npos; end = resolved.find('/', end + 1))
        mkdir(resolved.substr(0, end).c_str(), kFolderMode);
    return mkdir(resolved.c_str(), kFolderMode) == 0 || FolderExists(resolved);
}

bool RemoveEmptyFolder(std::string_view path)
{
    return rmdir(ResolveEntry(path).c_str()) == 0;
}

bool RemoveTree(std::string_view path)
{
    return RemoveEntry(ResolveEntry(path));
}

std::string GetWorkingFolder()
{
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? folder : "";
}

bool SetWorkingFolder(std::string_view path)
{
    return chdir(ResolvePath(path).c_str()) == 0;
}

InputFile::InputFile(std::string_view path)
{
    // Without O_NONBLOCK a named pipe would hang us before we could refuse it.
    Descriptor file(open(ResolvePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    // Only regular files are accepted. On return m_File is still empty, which is how callers see
    // the failure.
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    m_File = std::move(file);
    m_iSize = status.st_size;
    m_iModified = status.st_mtime;
}

// pread takes its offset with each call and leaves the descriptor's position alone. It may return
// less than asked, so the loop goes on until the buffer is full, the file ends or an error other
// than EINTR occurs.
size_t InputFile::ReadAt(uint64_t offset, void* buffer, size_t size) const
{
    size_t done = 0;
    while (done < size) {
        const ssize_t count =
            pread(m_File.Get(), static_cast<char*>(buffer) + done, size - done, static_cast<off_t>(offset + done));
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            break;
    }
    return done;
}

// A filled m_strTemporary marks Replace mode for Finish and the destructor. The other modes open
// the real file at once, and Truncate empties it right here.
OutputFile::OutputFile(std::string_view path, Mode mode)
    : m_strPath(ResolvePath(path))
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode == Mode::Replace) {
        m_strPath = FollowLinks(m_strPath);
        m_strTemporary = TemporaryNameFor(m_strPath);
        m_File = Descriptor(open(m_strTemporary.c_str(), kFlags | O_TRUNC | O_NOFOLLOW, kFileMode));
        // The temporary is a new file, so it must take over the permissions of the one it will
        // replace.
        if (struct stat old; m_File && stat(m_strPath.c_str(), &old) == 0)
            fchmod(m_File.Get(), old.st_mode & ACCESSPERMS);
    } else {
        m_File = Descriptor(open(m_strPath.c_str(), kFlags | (mode == Mode::Append ? O_APPEND : O_TRUNC), kFileMode));
    }
    m_bGood = static_cast<bool>(m_File);
}

// The name is still set only if Finish did not succeed or was never called; the unfinished
// temporary then goes and the old file stays.
OutputFile::~OutputFile()
{
    if (!m_strTemporary.empty())
        unlink(m_strTemporary.c_str());
}

bool OutputFile::Write(const void* data, size_t size)
{
    // write may take only part of the data, so the rest is offered again. A count of 0 is treated
    // as failure, or the loop might never end.
    for (size_t done = 0; m_bGood && done < size;) {
        const ssize_t count = write(m_File.Get(), static_cast<const char*>(data) + done, size - done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            m_bGood = false;
    }
    return m_bGood;
}

bool OutputFile::Finish()
{
    const bool replacing = !m_strTemporary.empty();
    // The order matters: the data must reach the disk before the rename does, or a power cut could
    // leave the new name on an incomplete file. Closing comes before the rename so that a late
    // write error still prevents it.
    m_bGood = m_bGood && (!replacing || fsync(m_File.Get()) == 0) && m_File.Close();
    if (m_bGood && replacing) {
        m_bGood = std::rename(m_strTemporary.c_str(), m_strPath.c_str()) == 0;
        if (m_bGood) {
            // The temporary name no longer exists, and clearing it tells the destructor so.
            m_strTemporary.clear();
            SyncFolderOf(m_strPath);
        }
    }
    return m_bGood;
}

// The mapping outlives the descriptor, so the InputFile may close on return. For a file that is
// empty or did not open, the size is 0, mmap fails and m_Bytes stays empty.
MappedFile::MappedFile(std::string_view path)
{
    const InputFile file(path);
    const void* memory = mmap(nullptr, file.Size(), PROT_READ, MAP_PRIVATE, file.m_File.Get(), 0);
    if (memory != MAP_FAILED)
        m_Bytes = {static_cast<const uint8_t*>(memory), file.Size()};
}

// The source is left empty, so only one object unmaps the memory.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_Bytes(std::exchange(other.m_Bytes, {}))
{
}

// The former mapping passes to the other object, whose destructor releases it.
MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    std::swap(m_Bytes, other.m_Bytes);
    return *this;
}

MappedFile::~MappedFile()
{
    if (!m_Bytes.empty())
        munmap(const_cast<uint8_t*>(m_Bytes.data()), m_Bytes.size());
}

} // namespace Os
