// The input is a group file whose directory is not scrambled yet, or the fuzzer would never get inside it.
#include "framework/media/files/ByteReader.h"
#include "framework/media/files/GroupFormat.h"
#include "framework/media/files/GroupStore.h"
#include "platform/Files.h"
#include "tests/support/MediaRig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    Fw::ByteReader header(bytes);
    header.Skip(12);
    const size_t directorySize = header.ReadBytes(header.Read<uint32_t>()).size();
    GroupDirScramble(std::span(bytes).first(size - header.GetRest().size()).last(directorySize), size);

    Testing::MediaRig rig;
    Os::WriteFile("data.grp", bytes);
    rig.Scan();
    for (const GroupFileEntry& member : GroupStoreReadGroup(Os::InputFile("data.grp"))) {
        const auto file = GroupFileOpen(member.name);
        if (!file || GroupFileReadAll(file.get()).size() != GroupFileGetEntry(GroupFileFind(member.name)).size)
            std::abort();
    }
    return 0;
}
