// Opaque pictures as JPEG files and as Theora videos. Pixels are 0xAARRGGBB, row by row.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Encoders {

using Pixels = std::span<const uint32_t>;

std::string MakeJpeg(Pixels pixels, int width);

struct VideoFormat {
    int width; // both multiples of 16
    int height;
    int framesPerSecond;
};

// The pixels of a frame must last until the next one is asked for.
std::string MakeTheora(const VideoFormat& format, int frames, const std::function<Pixels(int frame)>& getFrame);

} // namespace Encoders
