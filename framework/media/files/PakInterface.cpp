/*
 * Forwards C-style file calls to the file store and, apart from that, keeps an index of pack
 * files. AddPakFile maps a pack and reads its directory into records, which FindRecord looks up by
 * name without regard to case. The file calls do not consult those records.
 */
#include "framework/media/files/PakInterface.h"

#include "framework/base/Strings.h"
#include "framework/media/files/ByteReader.h"
#include "framework/media/files/GroupFile.h"

#include <cstdio>
#include <limits>

namespace {

// A pack is little-endian: u32 magic, u32 version; records of u8 flags, u8 length, name, u32 size, u64 time, up to
// a flags byte that marks the end; then the members' data in the order of the records.
constexpr uint32_t kMagic = 0xBAC04AC0;
constexpr uint32_t kVersion = 0;
constexpr uint8_t kEndOfDirectory = 0x80;

// Set before any constructor runs, so a global instance in whatever file can publish itself
// without its null being written over later.
constinit PakInterface* gPublished = nullptr;

} // namespace

PakInterface gPakInterface;

PakInterface* GetSharedPakInterface()
{
    return gPublished;
}

PakInterface::PakInterface()
{
    if (!gPublished)
        gPublished = this;
}

// No other instance takes over: after this the shared pointer is null until a new one is
// constructed.
PakInterface::~PakInterface()
{
    if (gPublished == this)
        gPublished = nullptr;
}

bool PakInterface::AddPakFile(std::string_view fileName)
{
    Os::MappedFile view(fileName);
    if (!view)
        return false;
    // A list never moves its elements, so the records may point to this one while more packs are
    // added.
    const PakCollection& collection = m_Collections.emplace_back(PakCollection{std::move(view)});
    const std::span<const uint8_t> bytes = collection.view.Bytes();
    m_Records[Fw::StringToUpper(fileName)] = {
        .collection = &collection, .name = std::string(fileName), .size = uint32_t(bytes.size())};
    return GroupFileOpen(fileName) && ReadDirectory(bytes, collection);
}

bool PakInterface::ReadDirectory(std::span<const uint8_t> bytes, const PakCollection& collection)
{
    Fw::ByteReader reader(bytes);
    if (reader.Read<uint32_t>() != kMagic || reader.Read<uint32_t>() > kVersion)
        return false;

    // Offsets first count from the start of the data, whose place is known only once the directory
    // is read. Members of 100 and 50 bytes get 0 and 100; after a directory of 60 bytes, header
    // included, they become 60 and 160.
    uint32_t dataSize = 0;
    while (!reader.GetRest().empty() && !(reader.Read<uint8_t>() & kEndOfDirectory)) {
        PakRecord record{.collection = &collection, .name = reader.ReadString<uint8_t>(), .offset = dataSize};
        record.size = reader.Read<uint32_t>();
        record.fileTime = reader.Read<uint64_t>();
        dataSize += record.size;
        // A record that was cut short is left out; a later one of the same name replaces the
        // earlier.
        if (reader)
            m_Records[Fw::StringToUpper(record.name)] = record;
    }

    const auto directorySize = uint32_t(bytes.size() - reader.GetRest().size());
    for (auto& [name, record] : m_Records) {
        if (record.collection == &collection)
            record.offset += directorySize;
    }
    return bool(reader);
}

const PakRecord* PakInterface::FindRecord(std::string_view name) const
{
    const auto found = m_Records.find(Fw::StringToUpper(name));
    return found == m_Records.end() ? nullptr : &found->second;
}

// The mode is ignored. The caller owns the result until FClose takes it back into a unique_ptr.
GroupFile* PakInterface::FOpen(const char* name, const char*)
{
    return name ? GroupFileOpen(name).release() : nullptr;
}

int PakInterface::FClose(GroupFile* file)
{
    GroupFileClose(std::unique_ptr<GroupFile>(file));
    return 0;
}

int PakInterface::FSeek(GroupFile* file, long offset, int origin)
{
    return int(GroupFileSeek(file, offset, SeekOrigin(origin)));
}

int PakInterface::FTell(GroupFile* file)
{
    return int(GroupFileTell(file));
}

unsigned PakInterface::FRead(void* destination, unsigned elementSize, unsigned count, GroupFile* file)
{
    // Multiplied in 64 bits, since 65536 elements of 65536 bytes would wrap to 0 in 32; the result
    // is then capped at 4294967295.
    const uint64_t bytes = std::min<uint64_t>(uint64_t(elementSize) * count, std::numeric_limits<uint32_t>::max());
    return GroupFileRead(file, destination, uint32_t(bytes));
}

int PakInterface::FGetC(GroupFile* file)
{
    int8_t character = 0;
    return GroupFileRead(file, &character, 1) == 1 ? character : EOF;
}

bool PakInterface::FEof(GroupFile* file)
{
    return GroupFileEof(file);
}
