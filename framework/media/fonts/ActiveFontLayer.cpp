/*
 * Decides whether a font layer applies to a style, and scales its characters for it. The
 * constructor picks one of two modes: at the layer's own size m_pScaledCells stays null and the
 * getters read the layer itself; otherwise LayOutCells places the scaled cells in one row and
 * PaintStrip stretches the pictures into them. PaintStrip relies on the cells being laid out
 * first.
 */
#include "framework/media/fonts/ActiveFontLayer.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/images/Codecs.h"

#include <algorithm>
#include <cmath>

namespace Fw {

bool ActiveFontLayer::TakesPart(const FontLayer& layer, const FontStyle& style)
{
    // Tags are compared exactly, and FontData stores a layer's tags in upper case, so the style's
    // must be in upper case too.
    const auto isSet = [&](const std::string& tag) {
        return std::count(style.tags.begin(), style.tags.end(), tag) > 0;
    };
    return style.pointSize >= layer.minPointSize
           && (style.pointSize <= layer.maxPointSize || layer.maxPointSize == FontLayer::kNoLimit)
           && std::all_of(layer.requiredTags.begin(), layer.requiredTags.end(), isSet)
           && std::none_of(layer.excludedTags.begin(), layer.excludedTags.end(), isSet);
}

// With a point size of its own, a layer scales by the ratio: 10 points drawn at 15 with a scale of
// 2 gives 30 / 10, a factor of 3. With none, the style's scale alone counts.
ActiveFontLayer::ActiveFontLayer(const FontLayer& layer, const FontStyle& style, bool wide)
    : m_pBase(&layer)
    , m_fSize(layer.pointSize != 0 ? style.scale * style.pointSize : style.scale)
    , m_iBaseSize(layer.pointSize != 0 ? layer.pointSize : 1)
{
    if (style.scale == 1.0 && m_fSize == m_iBaseSize)
        return;

    m_pScaledCells = std::make_unique<CharTable<TRect>>();
    if (const std::optional<TRect> strip = LayOutCells(wide)) {
        PaintStrip(*strip);
    } else {
        // A size of 0 makes every length 0. The table, emptied but not null, keeps the getters
        // away from the unscaled layer.
        m_fSize = 0;
        *m_pScaledCells = {};
    }
}

int ActiveFontLayer::ScaleToInt(double length) const
{
    return TruncToInt(Scale(length));
}

Image* ActiveFontLayer::GetImage() const
{
    return m_pScaledCells ? m_pStrip.get() : m_pBase->image.GetImage();
}

TRect ActiveFontLayer::GetCell(char16_t code) const
{
    if (m_pScaledCells) {
        const TRect* cell = m_pScaledCells->Find(code);
        return cell ? *cell : TRect();
    }
    const CharData* character = m_pBase->characters.Find(code);
    return character ? character->imageRect : TRect();
}

std::optional<TRect> ActiveFontLayer::LayOutCells(bool wide)
{
    if (!std::isfinite(Scale(1)) || Scale(1) < 0)
        return std::nullopt;

    TRect strip;
    m_pBase->characters.ForEach([&](char16_t code, const CharData& character) {
        if (wide ? character.width == 0 : code >= CharTable<TRect>::kPageSize)
            return;
        const TRect cell{strip.width, 0, ScaleToInt(character.imageRect.width), ScaleToInt(character.imageRect.height)};
        (*m_pScaledCells)[code] = cell;
        strip.width = SaturateToInt(cell.Right());
        strip.height = std::max(strip.height, cell.height);
    });
    return ImageLib::IsSaneSize(strip.width, strip.height) ? std::optional(strip) : std::nullopt;
}

void ActiveFontLayer::PaintStrip(const TRect& strip)
{
    Image* source = m_pBase->image.GetImage();
    if (!source || strip.IsEmpty())
        return;

    m_pStrip = std::make_shared<MemoryImage>();
    m_pStrip->Create(strip.width, strip.height);
    Graphics g(m_pStrip.get());
    m_pScaledCells->ForEach([&](char16_t code, const TRect& cell) {
        // A filled cell was laid out from a character of the layer, so Find gives no null here.
        if (!cell.IsEmpty())
            g.DrawImageStretchedSrc(source, cell, m_pBase->characters.Find(code)->imageRect);
    });
    m_pStrip->Palletize();
}

} // namespace Fw
