// The 3D back end's copy of a memory image, as far as the image is concerned: something that may hold its pixels.
#pragma once

#include <cstdint>
#include <span>

namespace Fw {

class MemoryImage;

class ImageTexture {
public:
    virtual ~ImageTexture() = default;

    // Whether the textures exist and were filled at the image's present change count.
    virtual bool IsCurrent(const MemoryImage& image) const = 0;
    // Reads the textures back into the image's width x height pixels. False when they are not current or cannot be
    // read.
    virtual bool RecoverBits(const MemoryImage& image, std::span<uint32_t> bits) = 0;
};

} // namespace Fw
