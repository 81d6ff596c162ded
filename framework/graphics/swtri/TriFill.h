// What passes between the rasteriser's entry and its fillers, and the table from which a filler is chosen.
#pragma once

#include "framework/base/TRect.h"

#include <array>
#include <cstdint>

namespace Fw {

// What varies across a triangle, in 16.16: channels from 0 to 255, and the texture position in texels. The words are
// signed, but held unsigned because their sums wrap.
struct TriFillAttributes {
    uint32_t a = 0;
    uint32_t r = 0;
    uint32_t g = 0;
    uint32_t b = 0;
    uint32_t u = 0;
    uint32_t v = 0;

    constexpr void operator+=(const TriFillAttributes& step)
    {
        a += step.a;
        r += step.r;
        g += step.g;
        b += step.b;
        u += step.u;
        v += step.v;
    }
};

struct TriFillVertex : TriFillAttributes {
    int32_t x = 0; // 16.16, with the centres of pixels at whole numbers
    int32_t y = 0;
};

using TriFillTriangle = std::array<TriFillVertex, 3>;

struct TriFillTexture {
    const uint32_t* bits = nullptr;
    uint32_t width = 0;
    uint32_t texelCount = 0;

    // The only bound is the end of the texture: a position beyond the end of a row reads the next row.
    uint32_t Fetch(uint32_t index) const { return index < texelCount ? bits[index] : 0; }
};

struct TriFillColor {
    uint32_t a = 255;
    uint32_t r = 255;
    uint32_t g = 255;
    uint32_t b = 255;
};

// What all triangles of one call have in common.
struct TriFillJob {
    void* destBits = nullptr;
    int destPitch = 0; // in bytes
    TRect clip;
    TriFillTexture texture;
    TriFillColor color;
};

using TriFiller = void (*)(const TriFillTriangle& triangle, const TriFillJob& job);

// A filler's place in the table is the sum of its flags and of the block of the destination's format.
namespace TriFill {

enum Flag : unsigned {
    kLinear = 1,       // filters the texture
    kModulated = 2,    // tints by the job's colour
    kVertexColors = 4, // tints, or paints, by the colours of the vertices
    kAlpha = 8,        // blends by the texture's alpha
    kTextured = 16,
};

enum Block : unsigned { kBlock8888 = 0, kBlock888 = 32, kBlock565 = 64, kBlock555 = 96 };

// Up to the first alpha a pixel is left alone, and from the second it is overwritten without blending.
inline constexpr uint32_t kInvisibleAlpha = 8;
inline constexpr uint32_t kOpaqueAlpha = 240;

inline constexpr unsigned kBlockSize = 32;
inline constexpr unsigned kTableSize = 4 * kBlockSize;

} // namespace TriFill

// All null until InitTriangleFillTable.
extern std::array<TriFiller, TriFill::kTableSize> TriFillTable;

// For triangles with neither texture nor vertex colours.
void TriFillNone(const TriFillTriangle& triangle, const TriFillJob& job);

} // namespace Fw
