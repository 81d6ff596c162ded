// What the file store knows of one file.
#pragma once

#include "framework/media/sound/WavHeader.h"

#include <cstdint>
#include <string>

struct GroupFileEntry {
    std::string name; // relative to the base folder, in upper case, with backslashes
    std::string path; // the file on disk that holds the data: the loose file itself or its group file
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t time = 0;     // see ToStoreTime
    WavHeader wavHeader{}; // zero unless it is a sound
    int group = 0;         // 0 for a loose file, else the number of its group file
};

// Group files and the sound list keep the low 32 bits of the seconds since 1601. They last wrapped round on
// 22 April 2009, so a file dated before that counts as newer than one of today.
constexpr uint32_t ToStoreTime(int64_t secondsSince1970)
{
    constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    return uint32_t(secondsSince1970 + kSecondsFrom1601To1970);
}
