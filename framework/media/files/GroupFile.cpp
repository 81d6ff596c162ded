// GroupFileFind and GroupFileOpen need the table, and are in GroupStore.cpp.
#include "framework/media/files/GroupFile.h"

#include "framework/base/Environment.h"
#include "platform/Files.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kMaxLineLength = 511;

// A file that delivers less than it should ends there, or a reader that waits for the end would wait for ever.
uint32_t ReadFromDisk(GroupFile& file, uint32_t position, void* destination, uint32_t count)
{
    // Added in 64 bits, because offset and position together may exceed 32.
    const auto delivered = uint32_t(file.handle->ReadAt(uint64_t(file.offset) + position, destination, count));
    if (delivered < count) {
        file.size = position + delivered;
        // Matters when GroupFileReadAll reads from 0 while the position is further on: position 80
        // falls to 60 if only 60 bytes came.
        file.position = std::min(file.position, file.size);
    }
    return delivered;
}

} // namespace

std::unique_ptr<GroupFile> OpenFileRelative(std::string_view path)
{
    const std::optional<std::string_view> name = Fw::StripBaseFolder(path);
    return name ? GroupFileOpen(*name) : nullptr;
}

void GroupFileClose(std::unique_ptr<GroupFile> file)
{
    file.reset();
}

std::optional<std::vector<uint8_t>> GroupFileLoad(std::string_view path)
{
    const std::unique_ptr<GroupFile> file = OpenFileRelative(path);
    if (!file)
        return std::nullopt;
    // Sets the buffer even for an empty file, so nullopt means that the file could not be opened.
    GroupFileReadAll(file.get());
    return std::move(file->buffer);
}

uint32_t GroupFileRead(GroupFile* file, void* destination, uint32_t count)
{
    if (!file)
        return 0;
    // The difference cannot wrap, since reads, seeks and a shrinking size all keep the position
    // within the size.
    count = std::min(count, file->size - file->position);
    if (file->buffer)
        std::copy_n(file->buffer->data() + file->position, count, static_cast<uint8_t*>(destination));
    else
        count = ReadFromDisk(*file, file->position, destination, count);
    file->position += count;
    return count;
}

std::span<const uint8_t> GroupFileReadAll(GroupFile* file)
{
    if (!file)
        return {};
    if (!file->buffer) {
        std::vector<uint8_t> bytes(file->size);
        // Cut to what was delivered, which ReadFromDisk has also made the size, so the two agree.
        bytes.resize(ReadFromDisk(*file, 0, bytes.data(), file->size));
        file->buffer = std::move(bytes);
    }
    return *file->buffer;
}

std::string GroupFileGets(GroupFile* file)
{
    std::string line;
    std::array<char, kMaxLineLength> block;
    for (bool ended = false; !ended && !GroupFileEof(file);) {
        const uint32_t start = file->position;
        std::string_view text(block.data(), GroupFileRead(file, block.data(), block.size()));
        if (const size_t lineFeed = text.find('\n'); lineFeed != text.npos) {
            text = text.substr(0, lineFeed);
            // The block was read past the line, so the position goes back to just after the line
            // feed: start 100 with the line feed at 4 gives 105.
            file->position = uint32_t(start + lineFeed + 1);
            ended = true;
        }
        // Beyond 511 characters nothing more is added, but the loop runs on to the line feed, so
        // the next call starts on the next line.
        line += text.substr(0, kMaxLineLength - line.size());
    }
    // If nothing but carriage returns is there, npos + 1 is 0 and the line becomes empty.
    line.erase(line.find_last_not_of('\r') + 1);
    return line;
}

uint32_t GroupFileSeek(GroupFile* file, int64_t offset, SeekOrigin origin)
{
    if (!file)
        return 0;
    const int64_t from = origin == SeekOrigin::Current ? file->position : origin == SeekOrigin::End ? file->size : 0;
    // From position 40, an offset of -50 is clamped to -40 and gives 0.
    file->position = uint32_t(from + std::clamp<int64_t>(offset, -from, file->size - from));
    return file->position;
}

uint32_t GroupFileTell(const GroupFile* file)
{
    return file ? file->position : 0;
}

uint32_t GroupFileSize(const GroupFile* file)
{
    return file ? file->size : 0;
}

bool GroupFileEof(const GroupFile* file)
{
    // A null file counts as ended, both sides being 0, which also stops GroupFileGets.
    return GroupFileTell(file) == GroupFileSize(file);
}
