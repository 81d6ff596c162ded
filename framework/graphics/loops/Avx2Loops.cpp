/*
 * Runs the per-pixel row loops with AVX2, eight pixels at a time, or sixteen for video. The loops
 * keep no state: each works from the start of a row and returns how many pixels it has dealt with,
 * which may be 0, and the caller must do the rest. Most pair a small formula with a shared
 * template that loads, steps and stores. GetAvx2Loops hands them out only where the processor can
 * run them.
 */
#include "framework/graphics/loops/Avx2Loops.h"

#if defined(__x86_64__)

#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/loops/VectorLoops.h"
#include "framework/graphics/loops/YuvFactors.h"
#include "framework/graphics/swtri/TriFill.h"

#include <immintrin.h>

// Not a compiler switch for the whole file, which could leave AVX2 copies of the headers' inline functions for the
// rest of the program to link with. Every lambda below captures, or GCC would give it a stub that lacks AVX2.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace Fw {
namespace {

// Operators work on these lane by lane, and a comparison gives a mask for ?: to select by.
using Pixels = uint32_t __attribute__((vector_size(32)));
using Ints = int32_t __attribute__((vector_size(32)));
using Halves = uint16_t __attribute__((vector_size(32)));

constexpr int kLanes = 8;
constexpr Pixels kLaneNumbers{0, 1, 2, 3, 4, 5, 6, 7};

Pixels Splat(uint32_t word)
{
    return Pixels{} + word;
}
bool Any(Ints mask)
{
    return _mm256_movemask_epi8(__m256i(mask)) != 0;
}
Ints Min(Ints a, Ints b)
{
    return Ints(_mm256_min_epi32(__m256i(a), __m256i(b)));
}
Ints Max(Ints a, Ints b)
{
    return Ints(_mm256_max_epi32(__m256i(a), __m256i(b)));
}
Ints Abs(Ints a)
{
    return Ints(_mm256_abs_epi32(__m256i(a)));
}
// The shift is on unsigned words, so an alpha of 255 does not turn negative when the lanes become
// signed.
Ints Alphas(Pixels pixels)
{
    return Ints(pixels >> 24);
}

Pixels Load(const uint32_t* from)
{
    return Pixels(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
}
void Store(uint32_t* to, Pixels pixels)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), __m256i(pixels));
}

Ints LoadBytes(const uint8_t* from)
{
    return Ints(_mm256_cvtepu8_epi32(_mm_loadu_si64(from)));
}

// Lanes that are not wanted read nothing, and give 0.
Pixels Gather(const uint32_t* words, Pixels indices, Ints wanted)
{
    return Pixels(_mm256_mask_i32gather_epi32(__m256i{}, reinterpret_cast<const int*>(words), __m256i(indices),
                                              __m256i(wanted), sizeof(uint32_t)));
}

// The colours of eight pixels with sixteen bits for each channel: room for a channel times a factor of up to 256.
struct Channels {
    // Blue is in the even lanes and red in the odd ones. The odd lanes of green carry alpha, which
    // Narrow masks away.
    Halves redAndBlue;
    Halves green; // in the even lanes

    static Channels Of(Pixels pixels) { return {Halves(pixels) & 0xFF, Halves(pixels) >> 8}; }

    // The same factor for all channels of a pixel.
    static Channels Factor(Ints factors)
    {
        // Repeats the factor in both halves of the word. At 256 the largest product is 255 * 256 =
        // 65280, which still fits sixteen bits.
        const auto both = Halves(factors | factors << 16);
        return {both, both};
    }

    Channels operator*(const Channels& other) const { return {redAndBlue * other.redAndBlue, green * other.green}; }
    Channels operator+(const Channels& other) const { return {redAndBlue + other.redAndBlue, green + other.green}; }

    // Divided by 256, with alpha 0.
    Pixels Narrow() const { return Pixels(redAndBlue >> 8) | (Pixels(green) & 0xFF00); }
};

Pixels Scale(Pixels pixels, Ints factors)
{
    return (Channels::Of(pixels) * Channels::Factor(factors)).Narrow();
}
Pixels Tint(Pixels pixels, const Channels& tint)
{
    return (Channels::Of(pixels) * tint).Narrow();
}

// For products that fit sixteen bits, which is much quicker than a multiplication of whole words.
Ints SmallProduct(Ints a, Ints b)
{
    // The upper halves of both operands must be 0, and the product below 65536; two alphas give at
    // most 65025.
    return Ints(Halves(a) * Halves(b));
}

// Exact for products below 65536: multiplying by 0x8081 and dropping 23 bits gives 0 for 254, 1
// for 255 and 255 for 65025. Only the low half of each word is divided.
Ints DivideBy255(Ints products)
{
    return Ints(_mm256_mulhi_epu16(__m256i(products), __m256i(Splat(0x8081)))) >> 7;
}

// Calls group(first pixel) for each whole group of a row, and returns how many pixels that covers.
template <int kSize = kLanes, class Group>
int ForEachGroup(int count, Group group)
{
    // Rounds down to whole groups: 21 pixels in groups of 8 give 16, and the last 5 are left to
    // the caller.
    const int covered = count / kSize * kSize;
    for (int i = 0; i < covered; i += kSize)
        group(i);
    return covered;
}

// row = blend(row, source)
template <class Blend>
int BlendStretched(uint32_t* row, const VectorLoops::StretchedRow& source, int count, Blend blend)
{
    constexpr int64_t kOne = 0x10000;
    const uint32_t* first = source.pixels + (source.u >> 16);
    // At a step of exactly one, the fraction of u is the same for each pixel, so the source pixels
    // are adjacent and plain loads will do.
    if (source.step == kOne)
        return ForEachGroup(count, [=](int i) { Store(row + i, blend(Load(row + i), Load(first + i))); });
    // Positions are kept in 32 bits, counted from the first source pixel. This bound keeps them
    // from wrapping and the gather indices positive; a row beyond it, or one drawn backwards, is
    // declined whole by returning 0.
    if (source.step < 0 || source.step * count > INT32_MAX)
        return 0;

    const auto step = uint32_t(source.step);
    // Positions are in 65536ths of a pixel. From a whole u, a step of 0x8000 makes the first group
    // read source pixels 0, 0, 1, 1, 2, 2, 3, 3.
    Pixels positions = uint32_t(source.u % kOne) + kLaneNumbers * step;
    return ForEachGroup(count, [&](int i) {
        Store(row + i, blend(Load(row + i), Gather(first, positions >> 16, Ints{} == 0)));
        positions += kLanes * step;
    });
}

// Adds with each byte stopping at 255, so 200 + 100 gives 255 and nothing carries into the next
// channel. The test is on the untinted pixel: where that is 0 the row keeps its whole word,
// otherwise the top byte is cleared, even if the tint has made the light black.
Pixels AddLight(Pixels under, Pixels native, Pixels light)
{
    return native == 0 ? under : Pixels(_mm256_adds_epu8(__m256i(under), __m256i(light))) & kRgbMask;
}

template <bool kHasAlpha, bool kTinted>
int FillTexturedAs(uint32_t* row, const VectorLoops::TexturedSpan span, int count)
{
    const Channels tint = Channels::Of(Splat(span.tint));
    const Ints tintAlpha = Alphas(Splat(span.tint));
    // Coordinates have sixteen fraction bits, and the lanes wrap at 32 bits, so a negative step
    // still moves backwards.
    Pixels u = span.u + kLaneNumbers * span.stepU;
    Pixels v = span.v + kLaneNumbers * span.stepV;
    return ForEachGroup(count, [&](int i) {
        const Pixels indices = (v >> 16) * span.width + (u >> 16);
        u += kLanes * span.stepU;
        v += kLanes * span.stepV;

        // The mask keeps lanes whose index lies past the last texel from reading memory.
        Pixels color = Gather(span.texels, indices, indices < span.texelCount);
        const Ints texelAlpha = kHasAlpha ? Alphas(color) : Ints{} + 255;
        Ints alpha = texelAlpha;
        if constexpr (kTinted) {
            color = Tint(color, tint);
            // Dividing by 256 rounds down: 255 under a tint alpha of 255 becomes 254.
            alpha = SmallProduct(alpha, tintAlpha) >> 8;
        }
        const Pixels under = Load(row + i);
        // The weights add up to 255, so the sum cannot carry between channels. With alpha 128, 200
        // over 100 gives 100 + 49 = 149.
        const Pixels blended = Scale(color, alpha) + Scale(under, 255 - alpha);
        const Pixels drawn = (alpha >= int(TriFill::kOpaqueAlpha) ? color : blended) | kAlphaMask;
        // Visibility goes by the texel's own alpha, before the tint, so a faint tint does not
        // change which texels are skipped. A skipped pixel keeps its whole word, while a drawn one
        // gets alpha 255.
        Store(row + i, texelAlpha > int(TriFill::kInvisibleAlpha) ? drawn : under);
    });
}

// What each of eight pairs of video pixels has in common.
struct Pairs {
    Ints u;
    Ints v;
    Ints alpha;
    Ints darkening;
};

// Turns the chroma into axes along and across the key colour. Outside the cone around the key, a
// pair passes unchanged. Inside, it moves back along the key axis to the cone's edge, and the
// distance moved lowers alpha and luma. With a key direction of (128, 0) and both thresholds 256,
// chroma (60, 10) becomes (10, 10) and is keyed by 50.
Pairs RemoveKey(const Pairs& pairs, const ChromaKey& key)
{
    const Ints along = (key.cbDirection * pairs.u + key.crDirection * pairs.v) >> 7;
    const Ints across = (key.cbDirection * pairs.v - key.crDirection * pairs.u) >> 7;
    const Ints outside = (key.tangentThreshold * along >> 8) < Abs(across);
    const Ints coneEdge = Abs(key.cotangentThreshold * across >> 8);
    const Ints keyed = outside ? Ints{} : Max(along - coneEdge, Ints{});
    return {.u = outside ? pairs.u : (key.cbDirection * coneEdge - key.crDirection * across) >> 7,
            .v = outside ? pairs.v : (key.crDirection * coneEdge + key.cbDirection * across) >> 7,
            .alpha = 255 - (key.alphaGain * keyed >> 8),
            .darkening = key.lumaReduction * keyed >> 7};
}

template <class Adjust>
int ConvertYuvWith(uint32_t* out, const VectorLoops::YuvRow row, int count, Adjust adjust)
{
    // One chroma sample serves two pixels, so eight pairs fill sixteen pixels, and the colour
    // offsets are worked out once per pair.
    return ForEachGroup<2 * kLanes>(count, [=](int first) {
        const Pairs pairs = adjust(Pairs{LoadBytes(row.cb + first / 2) - Yuv::kNoChroma,
                                         LoadBytes(row.cr + first / 2) - Yuv::kNoChroma, Ints{} + 255, Ints{}});
        const Ints red = Yuv::kRedPerV * pairs.v >> 8;
        const Ints green = (Yuv::kGreenPerU * pairs.u + Yuv::kGreenPerV * pairs.v) >> 8;
        const Ints blue = Yuv::kBluePerU * pairs.u >> 8;

        for (int half = 0; half < 2 * kLanes; half += kLanes) {
            // Selects pairs 0, 0, 1, 1, 2, 2, 3, 3 for the first eight pixels and 4, 4 to 7, 7 for
            // the others.
            const auto pairOfPixel = __m256i((kLaneNumbers + half) >> 1);
            const auto spread = [=](Ints values) {
                return Ints(_mm256_permutevar8x32_epi32(__m256i(values), pairOfPixel));
            };
            const Ints grey = Max(LoadBytes(row.luma + first + half) - spread(pairs.darkening), Ints{});
            const auto channel = [=](Ints offsets) {
                // Clamping to 0 to 255 must come before the channels are shifted together, or an
                // overshoot would spill into its neighbour.
                return Pixels(Min(Max(grey + spread(offsets), Ints{}), Ints{} + 255));
            };
            const Ints alpha = spread(pairs.alpha);
            const Pixels pixels = Pixels(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
            // Strong keying can push alpha below 0; such pixels, like those at 0, become an
            // all-zero word.
            Store(out + first + half, alpha > 0 ? pixels : Pixels{});
        }
    });
}

class Avx2Loops final : public VectorLoops {
public:
    int FindAlphaKinds(const uint32_t* pixels, int count, AlphaKinds& found) const override
    {
        int i = 0;
        // Stops early once both kinds are found, as more pixels could add nothing. Flags are only
        // ever set here, so findings from earlier calls stay.
        for (; i + kLanes <= count && !(found.transparent && found.partial); i += kLanes) {
            const Ints alpha = Alphas(Load(pixels + i));
            if (!Any(alpha != 255))
                continue;
            found.transparent |= Any(alpha == 0);
            found.partial |= Any((alpha != 0) & (alpha != 255));
        }
        return i;
    }

    int Premultiply(uint32_t* out, const uint32_t* pixels, int count) const override
    {
        return ForEachGroup(count, [=](int i) {
            const Pixels straight = Load(pixels + i);
            // The factor is alpha + 1, so opaque pixels stay exact: 255 * 256 / 256 = 255. At
            // alpha 128, 200 becomes 100. No channel ends up above its alpha, which BlendNative
            // relies on.
            Store(out + i, (straight & kAlphaMask) | Scale(straight, Alphas(straight) + 1));
        });
    }

    int ConvertYuv(uint32_t* out, const YuvRow& row, int count) const override
    {
        return ConvertYuvWith(out, row, count, [=](const Pairs& pairs) { return pairs; });
    }

    int ConvertYuvKeyed(uint32_t* out, const YuvRow& row, int count, const ChromaKey& key) const override
    {
        return ConvertYuvWith(out, row, count, [key](const Pairs& pairs) { return RemoveKey(pairs, key); });
    }

    int SoftenAlpha(uint32_t* pixels, const uint32_t* before, const uint32_t* after, int count) const override
    {
        return ForEachGroup(count, [=](int i) {
            const Pixels here = Load(pixels + i);
            const Ints sum = Alphas(Load(before + i)) + Alphas(here) + Alphas(Load(after + i));
            const Ints mean = SmallProduct(sum, Ints{} + Yuv::kOneThird) >> 8;
            // Taking the smaller value means alpha can fall towards its neighbours but never rise;
            // the colour is kept.
            Store(pixels + i, Pixels(Min(Alphas(here), mean)) << 24 | (here & kRgbMask));
        });
    }

    int BlendNative(uint32_t* row, const StretchedRow& source, int count, std::optional<uint32_t> tint) const override
    {
        if (!tint) {
            return BlendStretched(row, source, count, [=](Pixels under, Pixels native) {
                const Ints alpha = Alphas(native);
                // Adds whole words, which needs native channels no larger than their alpha: the
                // scaled row is then at most 255 - alpha, so no channel overflows.
                return alpha == 0 ? under : native + Scale(under, 256 - alpha);
            });
        }
        const Channels color = Channels::Of(Splat(*tint));
        const Ints tintAlpha = Alphas(Splat(*tint));
        return BlendStretched(row, source, count, [=](Pixels under, Pixels native) {
            const Ints alpha = DivideBy255(SmallProduct(Alphas(native), tintAlpha));
            // Adds before narrowing, to round once. If no channel of the pixel or the tint exceeds
            // its alpha, the sum is at most 65534 and just fits sixteen bits.
            const Channels sum = Channels::Of(native) * color + Channels::Of(under) * Channels::Factor(256 - alpha);
            return alpha == 0 ? under : sum.Narrow();
        });
    }

    int AddNative(uint32_t* row, const StretchedRow& source, int count, std::optional<uint32_t> tint) const override
    {
        if (!tint)
            return BlendStretched(row, source, count,
                                  [=](Pixels under, Pixels native) { return AddLight(under, native, native); });
        const Channels color = Channels::Of(Splat(*tint));
        return BlendStretched(row, source, count, [=](Pixels under, Pixels native) {
            return AddLight(under, native, Tint(native, color));
        });
    }

    int Fade(uint32_t* row, int count, uint32_t premultiplied, uint32_t keep) const override
    {
        // Another addition of whole words: the caller must pick keep so that no channel passes
        // 255. With a premultiplied 128 and keep 128, a row value of 255 gives 128 + 127 = 255.
        return ForEachGroup(count,
                            [=](int i) { Store(row + i, premultiplied + Scale(Load(row + i), Ints(Splat(keep)))); });
    }

    int CopyKeyed(uint32_t* row, const StretchedRow& source, int count, std::optional<uint32_t> key) const override
    {
        if (!key)
            return BlendStretched(row, source, count, [=](Pixels, Pixels over) { return over; });
        // Compares the whole word, top byte included, so a key must match the source's exact form.
        return BlendStretched(row, source, count,
                              [word = *key](Pixels under, Pixels over) { return over == word ? under : over; });
    }

    int Upload(uint32_t* row, const uint32_t* pixels, int count, std::optional<uint32_t> key) const override
    {
        const Pixels keyWord = Splat(key.value_or(0));
        // With a key, anything short of fully opaque turns into the key word. Without one the
        // limit is 0, which no alpha is below, so every pixel is copied with its top byte cleared.
        const int leastKept = key ? 255 : 0;
        return ForEachGroup(count, [=](int i) {
            const Pixels argb = Load(pixels + i);
            Store(row + i, Alphas(argb) < leastKept ? keyWord : argb & kRgbMask);
        });
    }

    int FillTextured(uint32_t* row, const TexturedSpan& span, int count) const override
    {
        // Both flags hold for a whole span, so they are settled here once and the loop is compiled
        // without testing them.
        if (span.hasAlpha)
            return span.tinted ? FillTexturedAs<true, true>(row, span, count)
                               : FillTexturedAs<true, false>(row, span, count);
        return span.tinted ? FillTexturedAs<false, true>(row, span, count)
                           : FillTexturedAs<false, false>(row, span, count);
    }
};

} // namespace
} // namespace Fw

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// Stands after the AVX2 section has ended, so that it can itself run on a processor without AVX2.
// The result points to one constant object that lives as long as the program; callers must expect
// null and must not delete it.
const Fw::VectorLoops* Fw::GetAvx2Loops()
{
    static constexpr Avx2Loops kLoops;
    return __builtin_cpu_supports("avx2") ? &kLoops : nullptr;
}

#else

// Other architectures give the same answer as a processor without AVX2, so callers need only one
// check.
const Fw::VectorLoops* Fw::GetAvx2Loops()
{
    return nullptr;
}

#endif
