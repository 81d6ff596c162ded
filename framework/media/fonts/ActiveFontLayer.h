// A layer of an image font, made ready for one size. At its own size it draws from the layer's picture; at any other
// from a strip into which all its characters have been stretched once.
#pragma once

#include "framework/media/fonts/FontLayer.h"
#include "framework/media/fonts/FontStyle.h"

#include <memory>

namespace Fw {

class ActiveFontLayer {
public:
    // Whether the point size and the tags let the layer take part.
    static bool TakesPart(const FontLayer& layer, const FontStyle& style);

    // `wide` prepares the 16-bit characters as well. `layer` must outlive this.
    ActiveFontLayer(const FontLayer& layer, const FontStyle& style, bool wide);

    const FontLayer& GetBase() const { return *m_pBase; }

    // A length of the layer at this size. All lengths are 0 at a size that is negative, not finite or too large.
    double Scale(double length) const { return length * m_fSize / m_iBaseSize; }
    int ScaleToInt(double length) const;

    // Null when there is nothing to draw.
    Image* GetImage() const;
    // Where a character of the layer lies in that image.
    TRect GetCell(char16_t code) const;

private:
    // Gives the rectangle of the whole strip, or nothing if it cannot be made.
    std::optional<TRect> LayOutCells(bool wide);
    void PaintStrip(const TRect& strip);

    const FontLayer* m_pBase;
    double m_fSize;
    int m_iBaseSize;
    std::unique_ptr<CharTable<TRect>> m_pScaledCells; // null at the layer's own size
    std::shared_ptr<MemoryImage> m_pStrip;
};

} // namespace Fw
