// The layout of a group file (".grp"), all little-endian:
//
//   u32 magic, u32 version, u32 number of members, u32 size of the directory
//   the directory, scrambled; for each member: u16 length, name, u32 offset in the file, u32 size, u32 time
//   the members' data, plain and without gaps
//
// The scrambling depends on the length of the whole file, so appending to a group file ruins it. It keeps no secret,
// but its seed is our own: only group files that "-makegroup" wrote can be read.
#pragma once

#include "framework/media/files/GroupFileEntry.h"

#include <optional>
#include <span>
#include <vector>

namespace Os {
class InputFile;
}

// Scrambles and unscrambles alike.
void GroupDirScramble(std::span<uint8_t> directory, uint64_t fileSize);

// The name, offset, size and time of each member. A damaged file gives those that make sense, which may be none.
std::vector<GroupFileEntry> GroupStoreReadGroup(const Os::InputFile& file);

// All that precedes the data of these members, or nothing if they are too large for one group file.
std::optional<std::vector<uint8_t>> MakeGroupHead(std::span<const GroupFileEntry> members);
