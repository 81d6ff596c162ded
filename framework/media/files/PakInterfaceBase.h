// File calls in the shape of the C library's, for modules that read the game's files without linking the file store.
#pragma once

struct GroupFile;

class PakInterfaceBase {
public:
    using FindHandle = long;
    struct FindData;
    static constexpr FindHandle kInvalidFindHandle = -1;

    virtual ~PakInterfaceBase() = default;

    // The caller gives the file back to FClose.
    virtual GroupFile* FOpen(const char16_t* name, const char16_t* mode) = 0;
    virtual GroupFile* FOpen(const char* name, const char* mode) = 0;
    virtual int FClose(GroupFile* file) = 0;

    // Unlike their namesakes, FSeek gives the new position, FRead a count of bytes and FGetC a signed character.
    virtual int FSeek(GroupFile* file, long offset, int origin) = 0;
    virtual int FTell(GroupFile* file) = 0;
    virtual unsigned FRead(void* destination, unsigned elementSize, unsigned count, GroupFile* file) = 0;
    virtual int FGetC(GroupFile* file) = 0;
    virtual int UnGetC(int character, GroupFile* file) = 0;
    virtual char* FGetS(char* buffer, int size, GroupFile* file) = 0;
    virtual char16_t* FGetSW(char16_t* buffer, int size, GroupFile* file) = 0;
    virtual bool FEof(GroupFile* file) = 0;

    virtual FindHandle FindFirstFile(const char* pattern, FindData* data) = 0;
    virtual bool FindNextFile(FindHandle handle, FindData* data) = 0;
    virtual bool FindClose(FindHandle handle) = 0;
};
