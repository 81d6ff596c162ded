// The file system. The game's names use backslashes and any case, so every path given here goes through
// ResolvePath first. Nothing here needs a platform or throws, and any thread may call it.
#pragma once

#include "platform/Descriptor.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Os {

// The path as the file system spells it. Backslashes become slashes, and each component is matched exactly,
// else without regard to ASCII case, else kept as given so that it can be created.
std::string ResolvePath(std::string_view path);

// Whether a name fits a pattern of "*" and "?", without regard to ASCII case. "*.*" fits every name.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// For a symbolic link, all but the name and isLink describe what it leads to.
struct FileInfo {
    std::string name;
    uint64_t size = 0;
    int64_t modified = 0; // seconds since 1970
    bool isFolder = false;
    bool isLink = false;
};

std::optional<FileInfo> GetFileInfo(std::string_view path);
bool FileExists(std::string_view path); // and is no folder
bool FolderExists(std::string_view path);
bool CanListFolder(std::string_view path);

// Sorted by name without regard to case, and without "." and "..". Empty when the folder cannot be read.
// The folder "" is the working folder. A walk that descends into links may never end.
std::vector<FileInfo> ListFolder(std::string_view folder, std::string_view pattern = "*");

// Whole files. Contents are bytes, whichever type carries them.
std::optional<std::string> ReadFile(std::string_view path);
std::optional<std::vector<uint8_t>> ReadFileBytes(std::string_view path);
bool WriteFile(std::string_view path, std::string_view contents);
bool WriteFile(std::string_view path, std::span<const uint8_t> contents);
bool AppendToFile(std::string_view path, std::string_view contents);

// Writes a file so that a full disk or a kill leaves either all of the old contents or all of the new.
// On failure the old file is untouched.
bool ReplaceFile(std::string_view path, std::string_view contents);
bool ReplaceFile(std::string_view path, std::span<const uint8_t> contents);

bool CopyFile(std::string_view from, std::string_view to);
bool RenameFile(std::string_view from, std::string_view to);
bool RemoveFile(std::string_view path); // of a link, the link itself
bool SetModifiedTime(std::string_view path, int64_t secondsSince1970);
bool MakeLink(std::string_view target, std::string_view link);

// Creates every missing folder along the path. True when the last one exists afterwards.
bool MakeFolders(std::string_view path);
bool RemoveEmptyFolder(std::string_view path);

// Removes a folder and all that is in it, never following a link. It goes on after a failure, and is true
// when there was none.
bool RemoveTree(std::string_view path);

std::string GetWorkingFolder();
bool SetWorkingFolder(std::string_view path);

// A file open for reading. It has no position, so threads may share it.
class InputFile {
public:
    InputFile() = default;
    explicit InputFile(std::string_view path);

    explicit operator bool() const { return static_cast<bool>(m_File); }

    // As they were on opening.
    uint64_t Size() const { return m_iSize; }
    int64_t Modified() const { return m_iModified; }

    // The number of bytes read: fewer than asked for only at the end of the file or on an error.
    size_t ReadAt(uint64_t offset, void* buffer, size_t size) const;

private:
    friend class MappedFile;

    Descriptor m_File;
    uint64_t m_iSize = 0;
    int64_t m_iModified = 0;
};

// A file written piece by piece.
class OutputFile {
public:
    enum class Mode {
        Truncate,
        Append,
        Replace, // as ReplaceFile: nothing changes unless Finish succeeds
    };

    explicit OutputFile(std::string_view path, Mode mode = Mode::Truncate);
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False from the first failure on, so it is enough to check Finish.
    explicit operator bool() const { return m_bGood; }

    bool Write(const void* data, size_t size);
    bool Write(std::string_view text) { return Write(text.data(), text.size()); }

    // Closes the file. True when all of it was written.
    bool Finish();

private:
    std::string m_strPath;
    std::string m_strTemporary;
    Descriptor m_File;
    bool m_bGood = false;
};

// A whole file as read-only memory. An empty file cannot be mapped.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(std::string_view path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    explicit operator bool() const { return !m_Bytes.empty(); }

    std::span<const uint8_t> Bytes() const { return m_Bytes; }

private:
    std::span<const uint8_t> m_Bytes;
};

} // namespace Os
