/*
 * Keeps the header of each sound file by name and time stamp, so that only new or changed files
 * are opened. The constructor and ToBytes must read and write the same fields in the same order.
 */
#include "framework/media/files/SoundListCache.h"

#include "framework/base/Buffer.h"
#include "framework/media/files/ByteReader.h"
#include "platform/Files.h"

#include <array>
#include <bit>

using HeaderBytes = std::array<uint8_t, WavHeader::kSize>;

SoundListCache::SoundListCache(std::span<const uint8_t> bytes)
{
    Fw::ByteReader reader(bytes);
    for (auto count = reader.Read<uint32_t>(); count > 0 && reader; --count) {
        Record& record = m_Records[reader.ReadString<uint16_t>()];
        HeaderBytes header;
        for (uint8_t& byte : header)
            byte = reader.Read<uint8_t>();
        record = {std::bit_cast<WavHeader>(header), reader.Read<uint32_t>()};
    }
    // Bytes left over mean that the count does not fit the content, so nothing read from it is
    // kept.
    if (!reader || !reader.GetRest().empty())
        m_Records.clear();
}

WavHeader SoundListCache::GetHeader(const GroupFileEntry& entry)
{
    const auto found = m_Records.find(entry.name);
    if (found != m_Records.end() && found->second.time == entry.time)
        return found->second.header;

    WavHeader header = ReadWavHeader(entry);
    if (header.dataTag != WavHeader::kDataTag)
        header.dataSize = 0;
    // A header that could not be read is stored as well, and is not tried again until the time
    // stamp changes.
    m_Records[entry.name] = {header, entry.time};
    m_bChanged = true;
    return header;
}

std::vector<uint8_t> SoundListCache::ToBytes() const
{
    Fw::Buffer buffer;
    buffer.WriteLong(int32_t(m_Records.size()));
    for (const auto& [name, record] : m_Records) {
        buffer.WriteString(name);
        buffer.WriteBytes(std::bit_cast<HeaderBytes>(record.header));
        buffer.WriteLong(int32_t(record.time));
    }
    return {buffer.GetData().begin(), buffer.GetData().end()};
}

WavHeader ReadWavHeader(const GroupFileEntry& entry)
{
    const Os::InputFile file(entry.path);
    // Offsets count from the start of the entry. In an entry of 44 bytes, a read of 8 at 40 is
    // refused, as 48 would reach into the next member of a group file.
    return WavHeader::Parse([&](uint64_t offset, std::span<uint8_t> out) {
        return offset + out.size() <= entry.size
               && file.ReadAt(entry.offset + offset, out.data(), out.size()) == out.size();
    });
}
