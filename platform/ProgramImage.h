// Executables, on disk and as they are loaded.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Os {

// The readable memory that the program and its libraries were loaded into, the program's own first, with
// neighbouring segments joined. It includes AddressSanitizer's red zones, so code that reads through it
// must be marked OS_READS_PROGRAM_IMAGE and must not call memchr, memcmp and their kin.
std::vector<std::span<const char>> LoadedSegments();

#define OS_READS_PROGRAM_IMAGE __attribute__((no_sanitize("address", "thread"), noinline))

// Overwrites bytes of a loaded segment, even a read-only one. False for any other memory.
bool PatchProgramImage(const void* address, std::span<const char> bytes);

// Leaves a version text in the executable for ReadProductVersion. Use it once, at namespace scope.
#define OS_PRODUCT_VERSION(version)                                                                                    \
    __asm__(".pushsection .note.product,\"a\",@note\n"                                                                 \
            ".balign 4\n"                                                                                              \
            ".long 8, 2f - 1f, 1\n"                                                                                    \
            ".asciz \"Product\"\n"                                                                                     \
            "1: .asciz \"" version "\"\n"                                                                              \
            "2: .balign 4\n"                                                                                           \
            ".popsection")

// Empty when the file is no executable or holds no version.
std::string ReadProductVersion(std::string_view path);

} // namespace Os
