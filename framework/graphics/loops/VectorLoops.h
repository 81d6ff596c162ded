// The loops that the game spends its frames in, done several pixels at a time where the processor can.
//
// Each works on the start of a row and returns how many pixels it has dealt with; the caller's plain loop does the
// rest, to exactly the same result. This class itself deals with none, and so serves every processor.
#pragma once

#include <cstdint>
#include <optional>

struct ChromaKey;

namespace Fw {

class VectorLoops {
public:
    struct AlphaKinds {
        bool transparent = false; // alpha 0
        bool partial = false;     // alpha 1 to 254
    };

    struct YuvRow {
        const uint8_t* luma;
        const uint8_t* cb;
        const uint8_t* cr;
    };

    // Pixel i of a stretched row is pixels[(u + i * step) >> 16].
    struct StretchedRow {
        const uint32_t* pixels;
        int64_t u;
        int64_t step;
    };

    // The same for a span of a triangle: 16.16 texel positions, which wrap.
    struct TexturedSpan {
        const uint32_t* texels;
        uint32_t width;
        uint32_t texelCount;
        uint32_t u;
        uint32_t v;
        uint32_t stepU;
        uint32_t stepV;
        bool hasAlpha;
        bool tinted;
        uint32_t tint; // 0xAARRGGBB
    };

    // The best that this processor can run, unless Use has said otherwise.
    static const VectorLoops& Get() { return *Current(); }
    static void Use(const VectorLoops& loops) { Current() = &loops; }
    static const VectorLoops& Best();
    static const VectorLoops& None();

    // ARGB pixels.
    virtual int FindAlphaKinds(const uint32_t* /*pixels*/, int /*count*/, AlphaKinds& /*found*/) const { return 0; }
    virtual int Premultiply(uint32_t* /*out*/, const uint32_t* /*pixels*/, int /*count*/) const { return 0; }
    virtual int ConvertYuv(uint32_t* /*out*/, const YuvRow&, int /*count*/) const { return 0; }
    virtual int ConvertYuvKeyed(uint32_t* /*out*/, const YuvRow&, int /*count*/, const ChromaKey&) const { return 0; }
    virtual int SoftenAlpha(uint32_t* /*pixels*/, const uint32_t* /*before*/, const uint32_t* /*after*/,
                            int /*count*/) const
    {
        return 0;
    }

    // 32-bit surfaces with red, green and blue in the bytes 2, 1 and 0.
    // The tint of the first two is 0xAARRGGBB with its colour premultiplied, and nothing for a white blit.
    virtual int BlendNative(uint32_t* /*row*/, const StretchedRow&, int /*count*/,
                            std::optional<uint32_t> /*tint*/) const
    {
        return 0;
    }
    virtual int AddNative(uint32_t* /*row*/, const StretchedRow&, int /*count*/, std::optional<uint32_t> /*tint*/) const
    {
        return 0;
    }
    // pixel = premultiplied + pixel * keep / 256
    virtual int Fade(uint32_t* /*row*/, int /*count*/, uint32_t /*premultiplied*/, uint32_t /*keep*/) const
    {
        return 0;
    }
    virtual int CopyKeyed(uint32_t* /*row*/, const StretchedRow&, int /*count*/, std::optional<uint32_t> /*key*/) const
    {
        return 0;
    }
    // Drops the alpha of ARGB pixels. With a key, that stands for every pixel that is not opaque.
    virtual int Upload(uint32_t* /*row*/, const uint32_t* /*pixels*/, int /*count*/,
                       std::optional<uint32_t> /*key*/) const
    {
        return 0;
    }
    virtual int FillTextured(uint32_t* /*row*/, const TexturedSpan&, int /*count*/) const { return 0; }

protected:
    ~VectorLoops() = default;

private:
    static const VectorLoops*& Current();
};

} // namespace Fw
