// The headers of all sound files, kept in "cache\sndlist.dat" so that start-up need not open hundreds of them. A
// record is trusted for as long as its file's time stamp is the same, and is never pruned.
//
// The file is little-endian: u32 number of records; for each, sorted by name: u16 length, name, header, u32 time.
#pragma once

#include "framework/media/files/GroupFileEntry.h"

#include <map>
#include <span>
#include <string>
#include <vector>

class SoundListCache {
public:
    // Bytes that are not a whole cache file count as an empty one.
    explicit SoundListCache(std::span<const uint8_t> bytes);

    // From the cache if it is up to date, else from the file. The data size is 0 if there is no "data" chunk.
    WavHeader GetHeader(const GroupFileEntry& entry);

    bool HasChanged() const { return m_bChanged; }
    std::vector<uint8_t> ToBytes() const;

private:
    struct Record {
        WavHeader header;
        uint32_t time = 0;
    };

    std::map<std::string, Record> m_Records;
    bool m_bChanged = false;
};

// Never reads outside the entry. Zero when the file cannot be opened.
WavHeader ReadWavHeader(const GroupFileEntry& entry);
