// The display as far as images are concerned: the format that their pixels must have to be shown on it.
#pragma once

#include "framework/graphics/SurfaceFormat.h"

namespace Fw {

class NativeDisplay {
public:
    explicit NativeDisplay(const Os::PixelFormat& format = {})
        : m_Format(SurfaceFormat::From(format))
    {
    }
    virtual ~NativeDisplay() = default;

    // All zero until the display has been initialised.
    const SurfaceFormat& GetFormat() const { return m_Format; }

protected:
    SurfaceFormat m_Format;
};

// Whether the display has blue in its lowest bits and red in its highest, which the fastest loops rely on.
inline bool gDisplayRGBOrder = false;

} // namespace Fw
