// Draws blended, textured triangles into a target that keeps its pixels from frame to frame. Everything is flat and in
// pixels: there is no depth, lighting or culling. For the main thread only.
#pragma once

#include "platform/Geometry.h"
#include "platform/GraphicsResult.h"

#include <array>
#include <memory>
#include <span>

namespace Os {

// One bit each, so that they can form a set.
enum class TextureFormat : int { None = 0, A8R8G8B8 = 1, A4R4G4B4 = 2, R5G6B5 = 4, Palette8 = 8 };

constexpr int BytesPerTexel(TextureFormat format)
{
    return format == TextureFormat::A8R8G8B8 ? 4 : format == TextureFormat::Palette8 ? 1 : 2;
}

struct DeviceCaps {
    Size minTextureSize;
    Size maxTextureSize;
    int maxTextureAspect = 0; // 0 for no limit
    int textureFormats = 0;   // a set of TextureFormat
    bool alphaInPalettes = false;

    constexpr bool Offers(TextureFormat format) const { return textureFormats & int(format); }
    constexpr void Withdraw(TextureFormat format) { textureFormats &= ~int(format); }
};

struct Vertex {
    float x = 0; // pixel centres lie at whole numbers; a centre on a top or left edge is inside
    float y = 0;
    float u = 0; // 0 to 1 across the texture, and clamped to its edge beyond
    float v = 0;
    uint32_t color = 0; // 0xAARRGGBB; it multiplies the texel, alpha included

    constexpr bool operator==(const Vertex&) const = default;
};

enum class Primitive { TriangleList, TriangleStrip, TriangleFan, LineStrip };

// Calls visit(vertex) for the corners of each triangle, or the ends of each line, that a primitive is made of.
template <class Visit>
void ForEachCorner(Primitive primitive, std::span<const Vertex> vertices, Visit&& visit)
{
    const size_t corners = primitive == Primitive::LineStrip ? 2 : 3;
    const size_t stride = primitive == Primitive::TriangleList ? 3 : 1;
    for (size_t first = 0; first + corners <= vertices.size(); first += stride) {
        visit(vertices[primitive == Primitive::TriangleFan ? 0 : first]);
        for (size_t i = 1; i < corners; ++i)
            visit(vertices[first + i]);
    }
}

// What becomes of the source colour s, its alpha a and the target's colour d.
enum class Blend {
    Alpha,    // s * a + d * (1 - a)
    AlphaAdd, // s * a + d
    Add,      // s + d
};

enum class Filter { Point, Linear };

using Palette = std::array<uint32_t, 256>; // 0xAARRGGBB

// Must not outlive its device. Pitches are in bytes.
class Texture {
public:
    virtual ~Texture() = default;

    // Replaces the texels of the top-left corner. Earlier draws keep the old ones.
    virtual GraphicsResult Upload(Size size, const void* texels, int pitch) = 0;
    // All of its texels, row after row without gaps.
    virtual GraphicsResult Read(void* texels) = 0;
    // For the format Palette8.
    virtual void SetPalette(std::shared_ptr<const Palette> palette) = 0;
};

// What a device's work has cost so far.
struct DeviceStatistics {
    int batches = 0; // runs of draws that were sent together
    int uploads = 0;
    int readBacks = 0;
};

class Device3D {
public:
    virtual ~Device3D() = default;

    virtual GraphicsResult GetCaps(DeviceCaps& caps) = 0;

    // Its texels start as 0.
    virtual GraphicsResult CreateTexture(Size size, TextureFormat format, std::unique_ptr<Texture>& texture) = 0;
    virtual GraphicsResult CreatePalette(const Palette& colors, std::shared_ptr<const Palette>& palette) = 0;

    // Drawing lies between these. A scene starts with Blend::Alpha and Filter::Point. A device may put draws off, so
    // EndScene reports their failures too.
    virtual GraphicsResult BeginScene() = 0;
    virtual GraphicsResult EndScene() = 0;

    virtual void SetBlend(Blend blend) = 0;
    virtual void SetFilter(Filter filter) = 0;
    // `texture` may be null.
    virtual GraphicsResult Draw(Primitive primitive, std::span<const Vertex> vertices, Texture* texture) = 0;

    virtual GraphicsResult Clear(uint32_t color) = 0;
    // Copies the whole target, in the format that it was made with. Slow, for it waits until all is drawn.
    virtual GraphicsResult ReadTarget(void* pixels, int pitch) = 0;

    const DeviceStatistics& GetStatistics() const { return m_Statistics; }

protected:
    DeviceStatistics m_Statistics;
};

} // namespace Os
