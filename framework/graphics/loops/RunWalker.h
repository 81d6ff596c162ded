// Walks a row of pixels by the run lengths of MemoryImage::GetRLAlpha or GetRLAdditive.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Fw {

// Calls run(first, length) for each run of the `width` pixels whose lengths begin at `runLengths`.
template <class Run>
void ForEachRun(const uint8_t* runLengths, int width, Run&& run)
{
    for (int first = 0; first < width;) {
        const int length = std::min<int>(runLengths[first], width - first);
        run(first, length);
        first += length;
    }
}

} // namespace Fw
