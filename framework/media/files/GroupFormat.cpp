/*
 * Reads and makes the head of a group file: a plain header of 16 bytes, then a scrambled directory
 * with the name, offset, size and time of each member. GroupStoreReadGroup turns it into entries,
 * and MakeGroupHead builds it for members whose data is to follow in the order given. Both use
 * GroupDirScramble, an XOR that undoes itself, keyed by the size of the complete file, so a
 * directory can be read only while the file keeps that size.
 */
#include "framework/media/files/GroupFormat.h"

#include "framework/base/Buffer.h"
#include "framework/base/Strings.h"
#include "framework/media/files/ByteReader.h"
#include "platform/Files.h"

#include <array>
#include <limits>

namespace {

constexpr uint32_t kMagic = 0x47525046; // "FPRG"
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 16;
// Two bytes for the name's length and three fields of four: 2 + 3 * 4.
constexpr size_t kEntrySizeWithoutName = 14;

// Changing any of these makes every existing group file unreadable.
constexpr uint32_t kScrambleSeed = 0x41534856;
constexpr uint32_t kScrambleMultiplier = 214013;
constexpr uint32_t kScrambleIncrement = 2531011;

} // namespace

void GroupDirScramble(std::span<uint8_t> directory, uint64_t fileSize)
{
    uint32_t state = uint32_t(fileSize) ^ kScrambleSeed;
    for (uint8_t& byte : directory) {
        state = state * kScrambleMultiplier + kScrambleIncrement;
        byte ^= uint8_t(state >> 16);
    }
}

std::vector<GroupFileEntry> GroupStoreReadGroup(const Os::InputFile& file)
{
    std::array<uint8_t, kHeaderSize> headerBytes{};
    Fw::ByteReader header({headerBytes.data(), file.ReadAt(0, headerBytes.data(), kHeaderSize)});
    const auto magic = header.Read<uint32_t>();
    header.Skip(sizeof kVersion);
    const auto count = header.Read<uint32_t>();
    const auto directorySize = header.Read<uint32_t>();
    // The directory's length is held against the file's size before memory is taken for it.
    if (!header || magic != kMagic || kHeaderSize + directorySize > file.Size())
        return {};

    std::vector<uint8_t> directoryBytes(directorySize);
    directoryBytes.resize(file.ReadAt(kHeaderSize, directoryBytes.data(), directorySize));
    GroupDirScramble(directoryBytes, file.Size());

    std::vector<GroupFileEntry> members;
    Fw::ByteReader directory(directoryBytes);
    for (uint32_t i = 0; i < count && directory; ++i) {
        // Initializers in braces run from left to right, so the fields are read in their order on
        // disk.
        GroupFileEntry member{.name = Fw::StringToUpper(directory.ReadString<uint16_t>()),
                              .offset = directory.Read<uint32_t>(),
                              .size = directory.Read<uint32_t>(),
                              .time = directory.Read<uint32_t>()};
        // A member that reaches past the end of the file is left out and the rest are kept; a
        // record cut short ends the loop.
        if (directory && uint64_t(member.offset) + member.size <= file.Size())
            members.push_back(std::move(member));
    }
    return members;
}

std::optional<std::vector<uint8_t>> MakeGroupHead(std::span<const GroupFileEntry> members)
{
    uint64_t directorySize = 0;
    for (const GroupFileEntry& member : members)
        directorySize += kEntrySizeWithoutName + member.name.size();

    Fw::Buffer buffer;
    for (const uint32_t field : {kMagic, kVersion, uint32_t(members.size()), uint32_t(directorySize)})
        buffer.WriteLong(int32_t(field));
    // Runs from the first member's data to the size of the whole file: one member named A.TXT with
    // 100 bytes starts at 16 + 19 = 35 and ends at 135.
    uint64_t end = kHeaderSize + directorySize;
    for (const GroupFileEntry& member : members) {
        buffer.WriteString(member.name);
        for (const uint32_t field : {uint32_t(end), member.size, member.time})
            buffer.WriteLong(int32_t(field));
        end += member.size;
    }
    if (end > std::numeric_limits<uint32_t>::max())
        return std::nullopt;

    std::vector<uint8_t> head(buffer.GetData().begin(), buffer.GetData().end());
    // The header stays plain, because a reader needs the directory's length from it first.
    GroupDirScramble(std::span(head).subspan(kHeaderSize), end);
    return head;
}
