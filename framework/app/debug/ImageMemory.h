// How many bytes an image holds, in each of the forms that its pixels can have.
#pragma once

#include "platform/Device3D.h"

#include <cstdint>
#include <string>

namespace Fw {

class MemoryImage;

struct ImageMemory {
    static ImageMemory Of(const MemoryImage& image);

    int64_t bits = 0;
    int64_t palettised = 0;
    int64_t surface = 0;
    int64_t texture = 0;
    int64_t nativeAlpha = 0;
    int64_t runLengthAlpha = 0;
    int64_t runLengthAdditive = 0;
    Os::TextureFormat textureFormat = Os::TextureFormat::None;

    int64_t Total() const;
    ImageMemory& operator+=(const ImageMemory& other);
};

// Empty for no format.
const char* TextureFormatName(Os::TextureFormat format);

// With thousands separators.
std::string FormatCount(int64_t count);

} // namespace Fw
