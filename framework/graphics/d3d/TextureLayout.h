// How an image is cut into pieces that a device accepts as textures, without wasting much of their area.
#pragma once

#include "platform/Device3D.h"

namespace Fw {

// A texture size for an area. Unless `exact` asks for the next powers of two, it may be smaller than the area, which
// then takes several. `flags` are the image's texture flags.
Os::Size GetBestTextureDimensions(Os::Size area, bool exact, int flags, const Os::DeviceCaps& caps);

struct TextureLayout {
    int columns = 0;
    int rows = 0;
    Os::Size piece; // the spacing of the grid, and the size of the textures that are not at its edge
    Os::Size right;
    Os::Size bottom;
    Os::Size corner;

    static TextureLayout Compute(Os::Size image, int flags, const Os::DeviceCaps& caps);

    Os::Size TextureSize(int column, int row) const;
};

} // namespace Fw
