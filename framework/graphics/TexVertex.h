// A corner of a textured triangle.
#pragma once

#include <array>
#include <cstdint>

struct TexVertex {
    float x = 0; // in pixels, whose centres lie at whole numbers
    float y = 0;
    float u = 0; // 0 to 1 across the texture
    float v = 0;
    uint32_t color = 0; // 0xAARRGGBB; 0 means that the vertex has no colour of its own

    constexpr bool operator==(const TexVertex&) const = default;
};

using TexTriangle = std::array<TexVertex, 3>;
