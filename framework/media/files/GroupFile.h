// Reading the game's data. Every file is found by name in the file store (see GroupStore.h), so no reader needs to
// know whether it lies loose on disk or inside a group file. Names are relative to the base folder, separated by
// backslashes only, and compared without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Os {
class InputFile;
}

// An open file, for one thread at a time. The functions below treat a null file as an empty one.
struct GroupFile {
    std::shared_ptr<const Os::InputFile> handle; // shared by all open records of one entry
    uint32_t offset = 0;                         // of the data within the file on disk
    uint32_t size = 0;
    uint32_t position = 0;
    std::optional<std::vector<uint8_t>> buffer; // the whole file, once it has been asked for
};

enum class SeekOrigin { Start, Current, End };

// The index of the name in the store's table, or -1.
int GroupFileFind(std::string_view name);

// Null when the store does not know the name or the system refuses the file.
std::unique_ptr<GroupFile> GroupFileOpen(std::string_view name);
// The same for a path that may also begin with the base folder.
std::unique_ptr<GroupFile> OpenFileRelative(std::string_view path);
// Letting the pointer go out of scope does as well.
void GroupFileClose(std::unique_ptr<GroupFile> file);

// The whole content of a file, named as for OpenFileRelative.
std::optional<std::vector<uint8_t>> GroupFileLoad(std::string_view path);

// Gives the number of bytes delivered.
uint32_t GroupFileRead(GroupFile* file, void* destination, uint32_t count);
// Takes the whole file into memory, from where later reads are served. The view lasts as long as the record.
std::span<const uint8_t> GroupFileReadAll(GroupFile* file);
// The next line without its line end; of a longer line, the first 511 characters.
std::string GroupFileGets(GroupFile* file);
// Gives the new position, which is kept inside the file.
uint32_t GroupFileSeek(GroupFile* file, int64_t offset, SeekOrigin origin);

uint32_t GroupFileTell(const GroupFile* file);
uint32_t GroupFileSize(const GroupFile* file);
bool GroupFileEof(const GroupFile* file);
