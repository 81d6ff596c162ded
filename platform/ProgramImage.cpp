#include "platform/ProgramImage.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstring>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Os {
namespace {

struct Segment {
    uintptr_t start = 0;
    uintptr_t end = 0;
    int protection = PROT_NONE;
    bool sealed = false; // part of a writable segment that the loader made read-only once it was relocated
};

std::vector<Segment> ReadableSegments()
{
    const auto collect = [](dl_phdr_info* module, size_t, void* found) {
        for (const ElfW(Phdr) & header : std::span(module->dlpi_phdr, module->dlpi_phnum)) {
            const bool sealed = header.p_type == PT_GNU_RELRO;
            if ((header.p_type != PT_LOAD && !sealed) || !(header.p_flags & PF_R))
                continue;
            const uintptr_t start = module->dlpi_addr + header.p_vaddr;
            const int protection =
                PROT_READ | (header.p_flags & PF_W ? PROT_WRITE : 0) | (header.p_flags & PF_X ? PROT_EXEC : 0);
            static_cast<std::vector<Segment>*>(found)->push_back({start, start + header.p_memsz, protection, sealed});
        }
        return 0;
    };
    std::vector<Segment> segments;
    dl_iterate_phdr(collect, &segments);
    return segments;
}

// The fields of a record in a file, or zeros where the file is too short.
template <class Record>
Record ReadRecord(const InputFile& file, uint64_t offset)
{
    Record record{};
    return file.ReadAt(offset, &record, sizeof record) == sizeof record ? record : Record{};
}

// The counterpart of OS_PRODUCT_VERSION.
std::string FindVersionNote(const InputFile& file, const ElfW(Phdr) & notes)
{
    struct Note {
        ElfW(Nhdr) header;
        char owner[8];
    };
    constexpr uint32_t kLongestVersion = 256;
    const auto padded = [&](uint64_t size) { return notes.p_align == 8 ? (size + 7) / 8 * 8 : (size + 3) / 4 * 4; };

    for (uint64_t at = 0; at < std::min<uint64_t>(notes.p_filesz, file.Size());) {
        const auto [header, owner] = ReadRecord<Note>(file, notes.p_offset + at);
        const uint64_t textAt = at + padded(sizeof header + header.n_namesz);
        if (header.n_namesz == sizeof owner && std::memcmp(owner, "Product", sizeof owner) == 0) {
            char text[kLongestVersion + 1] = {};
            file.ReadAt(notes.p_offset + textAt, text, std::min(header.n_descsz, kLongestVersion));
            return text;
        }
        at = textAt + padded(header.n_descsz);
    }
    return {};
}

} // namespace

std::vector<std::span<const char>> LoadedSegments()
{
    std::vector<std::span<const char>> runs;
    for (const Segment& segment : ReadableSegments()) {
        if (segment.sealed)
            continue;
        const auto* start = reinterpret_cast<const char*>(segment.start);
        const auto* end = reinterpret_cast<const char*>(segment.end);
        if (!runs.empty() && runs.back().data() + runs.back().size() == start)
            runs.back() = {runs.back().data(), end};
        else
            runs.emplace_back(start, end);
    }
    return runs;
}

bool PatchProgramImage(const void* address, std::span<const char> bytes)
{
    const auto start = reinterpret_cast<uintptr_t>(address);
    const uintptr_t end = start + bytes.size();

    // A sealed range is listed after the segment it lies in, so the last match is the one that holds.
    int protection = PROT_NONE;
    for (const Segment& segment : ReadableSegments()) {
        if (segment.start <= start && end <= segment.end)
            protection = segment.protection;
    }
    if (protection == PROT_NONE)
        return false;

    const uintptr_t pageStart = start - start % sysconf(_SC_PAGESIZE);
    void* pages = reinterpret_cast<void*>(pageStart);
    if (mprotect(pages, end - pageStart, protection | PROT_WRITE) != 0)
        return false;
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(const_cast<void*>(address)));
    mprotect(pages, end - pageStart, protection);
    return true;
}

std::string ReadProductVersion(std::string_view path)
{
    const InputFile file(path);
    const auto header = ReadRecord<ElfW(Ehdr)>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr)))
        return {};

    for (size_t index = 0; index < header.e_phnum; ++index) {
        const auto segment = ReadRecord<ElfW(Phdr)>(file, header.e_phoff + index * header.e_phentsize);
        if (segment.p_type != PT_NOTE)
            continue;
        if (std::string version = FindVersionNote(file, segment); !version.empty())
            return version;
    }
    return {};
}

} // namespace Os
