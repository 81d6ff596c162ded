// Whatever the cache makes of its input, it must be able to read back what it writes.
#include "framework/media/files/SoundListCache.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SoundListCache cache({data, size});
    cache.GetHeader({.name = "A.WAV"});
    const std::vector<uint8_t> written = cache.ToBytes();
    if (SoundListCache(written).ToBytes() != written)
        std::abort();
    return 0;
}
