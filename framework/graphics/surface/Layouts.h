// What a loop knows of its surface at compile time. A loop is written once over `layout.format`; for the format of
// nearly every desktop that is a constant, and the compiler folds its masks and shifts away.
#pragma once

#include "framework/graphics/Surface.h"

#include <type_traits>

namespace Fw {

struct XrgbLayout {
    using Pixel = uint32_t;
    static constexpr SurfaceFormat format = SurfaceFormat::From(Os::kXrgb8888);
};

template <class Word>
struct MaskedLayout {
    using Pixel = Word;
    SurfaceFormat format;
};

template <class Layout>
using PixelOf = typename Layout::Pixel;

// The one layout that has vector loops.
template <class Layout>
inline constexpr bool kIsXrgb = std::is_same_v<Layout, XrgbLayout>;

// Calls loop(layout) with the layout of the surface.
template <class Loop>
void VisitLayout(const Surface& surface, Loop&& loop)
{
    const SurfaceFormat& format = surface.GetFormat();
    if (format == XrgbLayout::format)
        loop(XrgbLayout{});
    else if (format.depth == 32)
        loop(MaskedLayout<uint32_t>{format});
    else
        loop(MaskedLayout<uint16_t>{format});
}

} // namespace Fw
