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
std::string VersionIn(const InputFile& file, const ElfW(Shdr) & section)
{
    struct Note {
        ElfW(Nhdr) header;
        char owner[8];
    };
    const Note note = ReadRecord<Note>(file, section.sh_offset);
    if (section.sh_type != SHT_NOTE || std::memcmp(note.owner, "Product", sizeof note.owner) != 0)
        return {};

    constexpr uint32_t kLongestVersion = 256;
    char text[kLongestVersion + 1] = {};
    file.ReadAt(section.sh_offset + sizeof note, text, std::min(note.header.n_descsz, kLongestVersion));
    return text;
}

} // namespace

std::vector<std::span<const char>> LoadedSegments()
{
    std::vector<std::span<const char>> runs;
    for (const Segment& segment : ReadableSegments()) {
        if (segment.sealed)
            continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers.
        const auto* start = reinterpret_cast<const char*>(segment.start);
        const char* end = start + (segment.end - segment.start);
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

    char* target = static_cast<char*>(const_cast<void*>(address));
    const size_t intoPage = start % sysconf(_SC_PAGESIZE);
    if (mprotect(target - intoPage, intoPage + bytes.size(), protection | PROT_WRITE) != 0)
        return false;
    std::copy(bytes.begin(), bytes.end(), target);
    mprotect(target - intoPage, intoPage + bytes.size(), protection);
    return true;
}

std::string ReadProductVersion(std::string_view path)
{
    const InputFile file(path);
    const auto header = ReadRecord<ElfW(Ehdr)>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_shentsize != sizeof(ElfW(Shdr)))
        return {};

    // By sections, because some linkers pack notes of different alignments into one segment.
    for (size_t index = 0; index < header.e_shnum; ++index) {
        const auto section = ReadRecord<ElfW(Shdr)>(file, header.e_shoff + index * header.e_shentsize);
        if (std::string version = VersionIn(file, section); !version.empty())
            return version;
    }
    return {};
}

} // namespace Os
