// The fillers: two pixel formulas, made for every format and set of flags, and put into a table at compile time.
#include "framework/graphics/swtri/TriFill.h"

#include "framework/graphics/loops/BilinearSample.h"
#include "framework/graphics/loops/PixelGrid.h"
#include "framework/graphics/loops/VectorLoops.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "framework/graphics/swtri/TriFillFormats.h"
#include "framework/graphics/swtri/TriangleWalker.h"

#include <tuple>
#include <utility>

namespace Fw {
namespace {

using namespace TriFill;

// Rounding can take a channel just below 0 on a dark or transparent edge, where it must not wrap to full strength.
constexpr uint32_t NotNegative(uint32_t word)
{
    // As a word, -1/256 is 0xFFFFFF00, whose bits 16 to 23 would read as 255.
    return int32_t(word) < 0 ? 0 : word;
}

template <class Pixel>
Pixel* FirstPixel(const TriFillSpan& span, const TriFillJob& job)
{
    // The pitch is in bytes and the grid counts pixels: 1280 bytes are 640 pixels of 16 bits.
    // Without the cast to int the division would be unsigned and spoil a negative pitch.
    const PixelGrid<Pixel> grid{static_cast<Pixel*>(job.destBits), job.destPitch / int(sizeof(Pixel))};
    return &grid.At(span.x, span.y);
}

template <class Format>
void ShadePixel(typename Format::Pixel& pixel, const TriFillAttributes& at)
{
    // These look at the whole word, so 8.5 is drawn and 240.0 is blended.
    const uint32_t alphaWord = NotNegative(at.a);
    if (alphaWord <= kInvisibleAlpha << 16)
        return;
    const uint32_t red = NotNegative(at.r);
    const uint32_t green = NotNegative(at.g);
    const uint32_t color = (red & 0xFF0000) | (green >> 8 & 0xFF00) | (NotNegative(at.b) >> 16 & 0xFF);
    if (alphaWord > kOpaqueAlpha << 16) {
        pixel = Format::Opaque(color);
        return;
    }

    const uint32_t alpha = alphaWord >> 16;
    // The blend wants a colour already multiplied by alpha. Red 101.5 at alpha 200 gives 79 for
    // Format8888, where 101 would give 78. Alpha is at most 240 here, so red * alpha fits 32 bits.
    uint32_t premultiplied = ScaleRgb(color, alpha);
    if constexpr (std::is_same_v<Format, Format8888>) // here the fractions of red and green count as well
        premultiplied = PackArgb(0, red * alpha >> 24, (green >> 8) * alpha >> 16 & 0xFF, BlueOf(premultiplied));
    pixel = Format::Blend(pixel, premultiplied, alpha);
}

template <class Format>
void ShadeSpan(const TriFillSpan& span, const TriFillJob& job)
{
    auto* pixels = FirstPixel<typename Format::Pixel>(span, job);
    TriFillAttributes at = span.first;
    for (int i = 0; i < span.count; ++i, at += span.step)
        ShadePixel<Format>(pixels[i], at);
}

// Without a texture the tint is applied once to each vertex, not to each pixel.
template <class Format, bool kTinted>
void FillShaded(const TriFillTriangle& triangle, const TriFillJob& job)
{
    TriFillTriangle tinted = triangle;
    if constexpr (kTinted) {
        for (TriFillVertex& vertex : tinted) {
            // Channel 255.0 times 255 still fits 32 bits; a factor above 257 would wrap. As the
            // factors are 256ths, 255 turns 255.0 into about 254.0.
            vertex.a = vertex.a * job.color.a >> 8;
            vertex.r = vertex.r * job.color.r >> 8;
            vertex.g = vertex.g * job.color.g >> 8;
            vertex.b = vertex.b * job.color.b >> 8;
        }
    }
    WalkTriangle(tinted, job, ShadeSpan<Format>);
}

uint32_t PointSample(const TriFillTexture& texture, uint32_t u, uint32_t v)
{
    return texture.Fetch((v >> 16) * texture.width + (u >> 16));
}

// Comes out premultiplied.
uint32_t FilteredSample(const TriFillTexture& texture, uint32_t u, uint32_t v)
{
    constexpr uint32_t kHalfTexel = 0x8000;
    // Centres of texels lie at halves. After the shift the whole parts name the upper left of the
    // four texels: u 2.0 becomes 1.5, halfway between columns 1 and 2.
    u -= kHalfTexel;
    v -= kHalfTexel;
    // The shifts are signed, so u 0.25, by now -0.25, gives column -1 and not 65535. In row 0 the
    // index then wraps to the largest uint32_t, for which Fetch gives 0.
    const uint32_t above = uint32_t(int32_t(v) >> 16) * texture.width + uint32_t(int32_t(u) >> 16);
    const uint32_t below = above + texture.width;
    const BilinearSample sample(
        {texture.Fetch(above), texture.Fetch(above + 1), texture.Fetch(below), texture.Fetch(below + 1)}, u, v);
    return sample.ToPixel();
}

// The factors, in 256ths, by which a texel is tinted.
template <unsigned kFlags>
TriFillColor TintAt(const TriFillAttributes& at, const TriFillColor& color)
{
    if constexpr (!(kFlags & kVertexColors))
        return color;
    const auto factor = [](uint32_t word, uint32_t constant) {
        // The shift by 24 drops 16 bits of fraction and divides by 256: a vertex's 128.0 with a
        // constant of 128 gives 64.
        return kFlags & kModulated ? NotNegative(word) * constant >> 24 : NotNegative(word) >> 16;
    };
    return {factor(at.a, color.a), factor(at.r, color.r), factor(at.g, color.g), factor(at.b, color.b)};
}

constexpr uint32_t Modulate(uint32_t color, uint32_t red, uint32_t green, uint32_t blue)
{
    // A factor of 256 would leave a channel as it is; 255 turns 255 into 254. The masks keep a
    // larger factor from spilling into the next channel. The top byte stays 0, as TexturePixel
    // carries alpha separately.
    return PackArgb(0, RedOf(color) * red >> 8 & 0xFF, GreenOf(color) * green >> 8 & 0xFF,
                    BlueOf(color) * blue >> 8 & 0xFF);
}

template <class Format, unsigned kFlags>
void TexturePixel(typename Format::Pixel& pixel, const TriFillAttributes& at, const TriFillJob& job)
{
    constexpr bool kPremultiplied = kFlags & kLinear;
    uint32_t color = kFlags & kLinear ? FilteredSample(job.texture, at.u, at.v) : PointSample(job.texture, at.u, at.v);
    uint32_t alpha = kFlags & kAlpha ? AlphaOf(color) : 255;
    // Tests the texel before its tint: alpha 200 with a tint of 8 becomes 6 and is still blended.
    if (alpha <= kInvisibleAlpha)
        return;

    if constexpr ((kFlags & (kVertexColors | kModulated)) != 0) {
        const TriFillColor tint = TintAt<kFlags>(at, job.color);
        color = Modulate(color, tint.r, tint.g, tint.b);
        // A premultiplied colour must shrink with its alpha, or it would be too bright for the
        // blend. A point sample gets this from ScaleRgb below.
        if constexpr (kPremultiplied)
            color = Modulate(color, tint.a, tint.a, tint.a);
        alpha = alpha * tint.a >> 8;
    }

    // An opaque texel with a tint of 241 comes to 255 * 241 / 256 = 240 and is overwritten; with a
    // tint of 240 it comes to 239 and is blended.
    if (alpha >= kOpaqueAlpha)
        pixel = Format::Opaque(color);
    else
        pixel = Format::Blend(pixel, kPremultiplied ? color : ScaleRgb(color, alpha), alpha);
}

// How many pixels at the start of the span the vector form has filled.
int TextureWithVectors(uint32_t* pixels, const TriFillSpan& span, const TriFillJob& job, unsigned flags)
{
    const TriFillColor& tint = job.color;
    // The packed tint has eight bits for each channel, and the OR exceeds 255 as soon as one
    // factor does. Returning 0 leaves the whole span to TexturePixel.
    if ((tint.a | tint.r | tint.g | tint.b) > 255)
        return 0;
    const VectorLoops::TexturedSpan textured{.texels = job.texture.bits,
                                             .width = job.texture.width,
                                             .texelCount = job.texture.texelCount,
                                             .u = span.first.u,
                                             .v = span.first.v,
                                             .stepU = span.step.u,
                                             .stepV = span.step.v,
                                             .hasAlpha = (flags & kAlpha) != 0,
                                             .tinted = (flags & kModulated) != 0,
                                             .tint = PackArgb(tint.a, tint.r, tint.g, tint.b)};
    return VectorLoops::Get().FillTextured(pixels, textured, span.count);
}

template <class Format, unsigned kFlags>
void TextureSpan(const TriFillSpan& span, const TriFillJob& sharedJob)
{
    const TriFillJob job = sharedJob; // the compiler can see that no pixel overlaps a copy
    auto* pixels = FirstPixel<typename Format::Pixel>(span, job);
    TriFillAttributes at = span.first;
    int i = 0;

    // Format8888 has a vector form for the plain texture alone, Format888 also with kAlpha and
    // kModulated. Vertex colours rule it out in both, which is why only u and v are advanced
    // below.
    constexpr bool kHasVectorForm = std::is_same_v<Format, Format888>
                                        ? !(kFlags & (kVertexColors | kLinear))
                                        : std::is_same_v<Format, Format8888> && kFlags == kTextured;
    if constexpr (kHasVectorForm) {
        i = TextureWithVectors(pixels, span, job, kFlags);
        at.u += i * span.step.u;
        at.v += i * span.step.v;
    }
    for (; i < span.count; ++i, at += span.step)
        TexturePixel<Format, kFlags>(pixels[i], at, job);
}

template <class Format, unsigned kFlags>
void FillTextured(const TriFillTriangle& triangle, const TriFillJob& job)
{
    WalkTriangle(triangle, job, TextureSpan<Format, kFlags>);
}

// The block's number picks the format, so the tuple must keep the order of Block: index 57 is
// block 1, Format888, with flags 25, which are kTextured, kAlpha and kLinear. Texture is tested
// before vertex colours because TexturePixel handles both. Flags with neither give TriFillNone, so
// no entry is null.
template <unsigned kIndex>
constexpr TriFiller FillerAt()
{
    using Format = std::tuple_element_t<kIndex / kBlockSize, std::tuple<Format8888, Format888, Format565, Format555>>;
    constexpr unsigned kFlags = kIndex % kBlockSize;
    // Without alpha, tint or vertex colours each pixel has alpha 255 and goes through Opaque;
    // kLinear does not change that.
    constexpr bool kNeverBlends = (kFlags & ~kLinear) == kTextured;

    if constexpr (kNeverBlends && std::is_same_v<Format, Format888>)
        return FillTextured<Format8888, kFlags>; // both store an opaque pixel alike
    else if constexpr ((kFlags & kTextured) != 0)
        return FillTextured<Format, kFlags>;
    else if constexpr ((kFlags & kVertexColors) != 0)
        return FillShaded<Format, (kFlags & kModulated) != 0>;
    else
        return TriFillNone;
}

template <unsigned... kIndices>
constexpr std::array<TriFiller, kTableSize> MakeTable(std::integer_sequence<unsigned, kIndices...>)
{
    return {FillerAt<kIndices>()...};
}

} // namespace

std::array<TriFiller, kTableSize> TriFillTable{};

void TriFillNone(const TriFillTriangle&, const TriFillJob&) {}

void InitTriangleFillTable()
{
    // Worked out by the compiler, 4 * 32 = 128 pointers. At run time there is only the copy, and a
    // second call writes the same values.
    static constexpr auto kFillers = MakeTable(std::make_integer_sequence<unsigned, kTableSize>());
    TriFillTable = kFillers;
}

} // namespace Fw
