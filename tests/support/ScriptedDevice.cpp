/*
 * Draws in software what the program sends to the graphics card, so that tests can look at pixels
 * as well as at the calls. Draw records the batch, splits it into triangles and has FillTriangle
 * blend them into m_vTarget, taking texels from ScriptedTexture. Calls that can fail get their
 * result from the display's ResultOf, which lets a test choose it. Drawing counts only between
 * BeginScene and EndScene.
 */
#include "tests/support/ScriptedDevice.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/SurfaceFormat.h"

#include <cmath>
#include <cstring>

namespace Testing {

namespace {

using Os::GraphicsResult;
using Os::TextureFormat;
using Os::Vertex;

using Channels = std::array<double, 4>; // blue, green, red and alpha, each 0 to 1

// For example, 0xFF0000FF gives {1, 0, 0, 1}: blue comes first, so index i belongs to the byte at
// bit 8 * i.
Channels Split(uint32_t argb)
{
    return {(argb & 0xFF) / 255.0, (argb >> 8 & 0xFF) / 255.0, (argb >> 16 & 0xFF) / 255.0, (argb >> 24) / 255.0};
}

// Alpha weighs the source by its alpha and the target by the rest, Add takes both in full, and the
// remaining case adds the source weighed by its alpha. White with alpha 128 over black gives 128
// in each channel. Sums beyond 255 are clamped, and the pixel stays opaque.
uint32_t BlendPixel(uint32_t target, const Channels& source, Os::Blend blend)
{
    const double sourceFactor = blend == Os::Blend::Add ? 1 : source[3];
    const double targetFactor = blend == Os::Blend::Alpha ? 1 - source[3] : 1;
    const Channels under = Split(target);
    uint32_t pixel = 0xFF000000;
    for (int i = 0; i < 3; ++i)
        pixel |= Fw::ClampToByte(Fw::TruncToInt((source[i] * sourceFactor + under[i] * targetFactor) * 255 + 0.5))
                 << 8 * i;
    return pixel;
}

// Twice the area of the triangle a, b, (x, y); positive when it turns clockwise on the screen.
double Side(const Vertex& a, const Vertex& b, double x, double y)
{
    return (double(b.x) - a.x) * (y - a.y) - (double(b.y) - a.y) * (x - a.x);
}

// Of a clockwise triangle, whose top and left edges own the pixels that lie exactly on them.
bool IsInsideEdge(const Vertex& a, const Vertex& b, double side)
{
    // Two clockwise triangles run along a shared edge in opposite directions, so exactly one of
    // them owns a pixel on it. Otherwise a blended quad would show its diagonal, drawn twice or
    // not at all.
    return side > 0 || (side == 0 && (b.y < a.y || (b.y == a.y && b.x > a.x)));
}

// Like a card, it knows positions to a 256th of a pixel.
float Snap(float position)
{
    // 10.3 becomes 2637 / 256, about 10.3008. Such fractions also keep the edge sums exact, so
    // that the test for 0 in IsInsideEdge is meaningful.
    return std::round(position * 256) / 256;
}

std::pair<int, int> PixelRange(float a, float b, float c, int extent)
{
    const auto [low, high] = std::minmax({a, b, c});
    // Cut to the target. A triangle wholly outside gets a first pixel beyond the last, or pixels
    // that the edge test rejects: 1030 to 1040 at an extent of 1024 gives 1030 to 1023, and the
    // loop does not run.
    return {std::max(Fw::TruncToInt(low), 0), std::min(Fw::TruncToInt(high), extent - 1)};
}

} // namespace

// Keeps a reference to its device and counts itself out there on destruction, so the device must
// outlive its textures.
class ScriptedDevice::ScriptedTexture final : public Os::Texture {
public:
    ScriptedTexture(ScriptedDevice& device, Os::Size size, TextureFormat format)
        : m_Device(device)
        , m_Size(size)
        , m_Format(format)
        , m_iTexelBytes(Os::BytesPerTexel(format))
        , m_vTexels(m_iTexelBytes * size.width * size.height)
    {
        ++m_Device.texturesCreated;
        ++m_Device.texturesAlive;
    }
    ~ScriptedTexture() override { --m_Device.texturesAlive; }

    Os::Size GetSize() const { return m_Size; }

    // Fills the top left corner and leaves the other texels as they were. Source rows are `pitch`
    // bytes apart, while the rows here are as wide as the whole texture. The texels are copied
    // even if the display then reports a failure.
    GraphicsResult Upload(Os::Size size, const void* texels, int pitch) override
    {
        if (size.width > m_Size.width || size.height > m_Size.height)
            return GraphicsResult::InvalidArgument;
        ++m_Device.m_Statistics.uploads;
        for (size_t y = 0; y < size_t(size.height); ++y) {
            std::memcpy(&m_vTexels[y * m_Size.width * m_iTexelBytes], static_cast<const uint8_t*>(texels) + y * pitch,
                        size.width * m_iTexelBytes);
        }
        return m_Device.m_Display.ResultOf(DisplayCall::Upload);
    }

    // Rows follow each other without padding, so the buffer must hold the whole texture.
    GraphicsResult Read(void* texels) override
    {
        ++m_Device.m_Statistics.readBacks;
        std::memcpy(texels, m_vTexels.data(), m_vTexels.size());
        return m_Device.m_Display.ResultOf(DisplayCall::ReadTexture);
    }

    void SetPalette(std::shared_ptr<const Os::Palette> palette) override { m_pPalette = std::move(palette); }

    uint32_t Sample(double u, double v) const
    {
        // A position on the border between two texels means the second, however it was rounded.
        const auto index = [](double at, int extent) {
            // With 4 texels, 0.2499999 gives 0.9999996, which the small addition lifts to texel 1.
            // A position of 1 would give 4 and is held at 3.
            return std::clamp(Fw::TruncToInt(at * extent + 1e-3), 0, extent - 1);
        };
        uint32_t texel = 0;
        std::memcpy(&texel,
                    &m_vTexels[(index(v, m_Size.height) * m_Size.width + index(u, m_Size.width)) * m_iTexelBytes],
                    m_iTexelBytes);
        // Each 4-bit channel moves to the low half of its byte, and multiplying by 17 copies it to
        // the high half: 0x8421 becomes 0x08040201, then 0x88442211. So 0xF turns into a full
        // 0xFF.
        if (m_Format == TextureFormat::A4R4G4B4)
            return ((texel & 0xF000) << 12 | (texel & 0xF00) << 8 | (texel & 0xF0) << 4 | (texel & 0xF)) * 17;
        if (m_Format == TextureFormat::R5G6B5)
            return Fw::SurfaceFormat::From(Os::kRgb565).Unpack(texel);
        // A Palette8 texture needs SetPalette before it is drawn, as the palette is used here
        // unchecked.
        return m_Format == TextureFormat::Palette8 ? m_pPalette->at(texel) : texel;
    }

private:
    ScriptedDevice& m_Device;
    Os::Size m_Size;
    TextureFormat m_Format;
    // Must stay above m_vTexels, whose size is computed from it.
    size_t m_iTexelBytes;
    std::vector<uint8_t> m_vTexels;
    std::shared_ptr<const Os::Palette> m_pPalette;
};

ScriptedDevice::ScriptedDevice(ScriptedDisplay& display, Os::Size size, const Os::PixelFormat& format)
    : m_Display(display)
    , m_Size(size)
    , m_Format(format)
    , m_vTarget(size_t(size.width) * size.height, 0xFFFF00FF) // so that a missing Clear shows
{
    m_Display.device = this;
}

ScriptedDevice::~ScriptedDevice()
{
    // A newer device may have registered itself in the meantime, and its entry must stay.
    if (m_Display.device == this)
        m_Display.device = nullptr;
}

Os::Frame ScriptedDevice::GetFrame() const
{
    // Hands out the target's own memory, not a copy, so later draws change it and it ends with the
    // device.
    return {m_vTarget.data(), m_Size.width * 4, m_Size, Os::kXrgb8888};
}

GraphicsResult ScriptedDevice::GetCaps(Os::DeviceCaps& caps)
{
    caps = m_Display.caps;
    return m_Display.ResultOf(DisplayCall::GetCaps);
}

GraphicsResult ScriptedDevice::CreateTexture(Os::Size size, TextureFormat format, std::unique_ptr<Os::Texture>& texture)
{
    // Refused before the display is asked, so an unsupported format does not count as a
    // CreateTexture call.
    if (!m_Display.caps.Offers(format))
        return GraphicsResult::Unsupported;
    const GraphicsResult result = m_Display.ResultOf(DisplayCall::CreateTexture);
    if (result == GraphicsResult::Ok)
        texture = std::make_unique<ScriptedTexture>(*this, size, format);
    return result;
}

GraphicsResult ScriptedDevice::CreatePalette(const Os::Palette& colors, std::shared_ptr<const Os::Palette>& palette)
{
    const GraphicsResult result = m_Display.ResultOf(DisplayCall::CreatePalette);
    if (result == GraphicsResult::Ok) {
        palette = std::make_shared<const Os::Palette>(colors);
        palettes.push_back(palette);
    }
    return result;
}

GraphicsResult ScriptedDevice::BeginScene()
{
    ++scenesBegun;
    // The record covers the latest scene only. Blend and filter go back to their defaults too, so
    // a scene has to set what it needs.
    draws.clear();
    m_bInScene = true;
    m_Blend = Os::Blend::Alpha;
    m_Filter = Os::Filter::Point;
    return m_Display.ResultOf(DisplayCall::BeginScene);
}

GraphicsResult ScriptedDevice::EndScene()
{
    m_bInScene = false;
    return m_Display.ResultOf(DisplayCall::EndScene);
}

GraphicsResult ScriptedDevice::Draw(Os::Primitive primitive, std::span<const Vertex> vertices, Os::Texture* texture)
{
    if (!m_bInScene)
        return GraphicsResult::NotInitialised;
    // The cast is unchecked: the texture must come from a scripted device, or be null for plain
    // colour.
    const auto* scripted = static_cast<const ScriptedTexture*>(texture);
    // Records the vertices as they were passed, before the display's offset and the snapping.
    draws.push_back({primitive,
                     {vertices.begin(), vertices.end()},
                     scripted ? scripted->GetSize() : Os::Size{},
                     m_Blend,
                     m_Filter});
    ++m_Statistics.batches;

    // Line strips and the blend that the display is told to break are recorded but leave no
    // pixels.
    if (primitive != Os::Primitive::LineStrip && m_Blend != m_Display.brokenBlend) {
        std::vector<Vertex> corners;
        Os::ForEachCorner(primitive, vertices, [&](const Vertex& vertex) {
            corners.push_back(
                {Snap(vertex.x + m_Display.pixelOffset), Snap(vertex.y), vertex.u, vertex.v, vertex.color});
        });
        // Three corners in a row make one triangle.
        for (size_t first = 0; first < corners.size(); first += 3)
            FillTriangle(std::span(corners).subspan(first).first<3>(), scripted);
    }
    return m_Display.ResultOf(DisplayCall::Draw);
}

void ScriptedDevice::FillTriangle(std::span<const Vertex, 3> corners, const ScriptedTexture* texture)
{
    const double area = Side(corners[0], corners[1], corners[2].x, corners[2].y);
    const Vertex& a = corners[0];
    // Swaps two corners of an anticlockwise triangle, so that all three sides are positive inside.
    // With an area of 0 no pixel passes the edge tests, since the three edges cannot all be top or
    // left ones, and so mix never divides by 0.
    const Vertex& b = corners[area > 0 ? 1 : 2];
    const Vertex& c = corners[area > 0 ? 2 : 1];
    const Channels colorA = Split(a.color);
    const Channels colorB = Split(b.color);
    const Channels colorC = Split(c.color);
    const auto [left, right] = PixelRange(a.x, b.x, c.x, m_Size.width);
    const auto [top, bottom] = PixelRange(a.y, b.y, c.y, m_Size.height);

    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // A pixel is tested at its whole-number position, not half a pixel further on. Each
            // value is the weight of the corner opposite that edge, and together they make up the
            // area: for (0, 0), (4, 0), (0, 4) and the pixel (1, 1) they are 8, 4 and 4 of 16.
            const double nearA = Side(b, c, x, y);
            const double nearB = Side(c, a, x, y);
            const double nearC = Side(a, b, x, y);
            if (!IsInsideEdge(b, c, nearA) || !IsInsideEdge(c, a, nearB) || !IsInsideEdge(a, b, nearC))
                continue;
            const auto mix = [&](double p, double q, double r) {
                return (p * nearA + q * nearB + r * nearC) / std::abs(area);
            };
            // Without a texture the texel is white, so multiplying by the mixed corner colours
            // leaves just those.
            Channels source = Split(texture ? texture->Sample(mix(a.u, b.u, c.u), mix(a.v, b.v, c.v)) : 0xFFFFFFFF);
            for (size_t i = 0; i < source.size(); ++i)
                source[i] *= mix(colorA[i], colorB[i], colorC[i]);
            uint32_t& pixel = m_vTarget[size_t(y) * m_Size.width + x];
            pixel = BlendPixel(pixel, source, m_Blend);
        }
    }
}

GraphicsResult ScriptedDevice::Clear(uint32_t color)
{
    std::fill(m_vTarget.begin(), m_vTarget.end(), color);
    return m_Display.ResultOf(DisplayCall::Clear);
}

GraphicsResult ScriptedDevice::ReadTarget(void* pixels, int pitch)
{
    ++m_Statistics.readBacks;
    const Fw::SurfaceFormat format = Fw::SurfaceFormat::From(m_Format);
    const size_t bytes = format.depth / 8;
    for (size_t i = 0; i < m_vTarget.size(); ++i) {
        const uint32_t pixel = format.Pack(m_vTarget[i]);
        // Only the low bytes of the packed pixel are copied, 2 at a depth of 16. With a width of
        // 1024 and a pitch of 2048, pixel 1030 is column 6 of row 1 and goes to byte 2060.
        std::memcpy(static_cast<uint8_t*>(pixels) + i / m_Size.width * pitch + i % m_Size.width * bytes, &pixel, bytes);
    }
    return m_Display.ResultOf(DisplayCall::ReadTarget);
}

} // namespace Testing
