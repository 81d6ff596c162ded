// Converts between an image's pixels and the texels of each texture format. Low bits are dropped on the way in, without
// dithering.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/loops/PixelSource.h"
#include "platform/Device3D.h"

namespace Fw {

// Fills the texture's top-left corner from `area`. Where there is room, the last column and row are repeated once, so
// that filtering at the image's edge finds no black beyond it.
Os::GraphicsResult UploadTexels(Os::Texture& texture, Os::Size textureSize, Os::TextureFormat format,
                                const PixelSource& source, const TRect& area);

// The other way round, into `area` of pixels whose rows are `pitch` words apart. Only Palette8 needs the palette.
Os::GraphicsResult ReadTexels(Os::Texture& texture, Os::Size textureSize, Os::TextureFormat format,
                              const Os::Palette* palette, uint32_t* bits, int pitch, const TRect& area);

} // namespace Fw
