// The file store behind C-style calls, and the index of the pack files. A pack is mapped and indexed, but its
// members are not served: every file call goes to the store.
#pragma once

#include "framework/media/files/PakInterfaceBase.h"
#include "platform/Files.h"

#include <cstdint>
#include <list>
#include <map>
#include <span>
#include <string>
#include <string_view>

struct PakCollection {
    Os::MappedFile view;
};

struct PakRecord {
    const PakCollection* collection = nullptr;
    std::string name; // as the pack spells it
    uint64_t fileTime = 0;
    uint32_t offset = 0; // from the start of the pack
    uint32_t size = 0;
};

class PakInterface final : public PakInterfaceBase {
public:
    // The first instance of the process publishes itself: see GetSharedPakInterface.
    PakInterface();
    ~PakInterface() override;
    PakInterface(const PakInterface&) = delete;
    PakInterface& operator=(const PakInterface&) = delete;

    // The pack must lie in the working folder and be known to the store. After a failure, the records read so far stay.
    bool AddPakFile(std::string_view fileName);
    const PakRecord* FindRecord(std::string_view name) const;

    GroupFile* FOpen(const char* name, const char* mode) override;
    int FClose(GroupFile* file) override;
    int FSeek(GroupFile* file, long offset, int origin) override;
    int FTell(GroupFile* file) override;
    unsigned FRead(void* destination, unsigned elementSize, unsigned count, GroupFile* file) override;
    int FGetC(GroupFile* file) override;
    bool FEof(GroupFile* file) override;

    // The store offers none of these.
    GroupFile* FOpen(const char16_t*, const char16_t*) override { return nullptr; }
    int UnGetC(int, GroupFile*) override { return 0; }
    char* FGetS(char* buffer, int, GroupFile*) override { return buffer; }
    char16_t* FGetSW(char16_t*, int, GroupFile*) override { return nullptr; }
    FindHandle FindFirstFile(const char*, FindData*) override { return kInvalidFindHandle; }
    bool FindNextFile(FindHandle, FindData*) override { return false; }
    bool FindClose(FindHandle) override { return true; }

private:
    bool ReadDirectory(std::span<const uint8_t> bytes, const PakCollection& collection);

    std::list<PakCollection> m_Collections;
    std::map<std::string, PakRecord> m_Records; // by upper-cased name
};

extern PakInterface gPakInterface;

// The published instance, or null.
PakInterface* GetSharedPakInterface();
