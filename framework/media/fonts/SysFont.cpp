/*
 * Draws text by composing it pixel by pixel into a picture in memory and handing that picture to
 * the graphics. Init opens a typeface, whose ready-made characters serve both for measuring and
 * for drawing. DrawString measures the text, lets Paint fill a picture of that size from the
 * typeface's coverage, and places it so that its base line falls on `y`. Paint uses the typeface
 * unchecked and relies on DrawString having stopped at a width of 0.
 */
#include "framework/media/fonts/SysFont.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/media/MediaHost.h"
#include "framework/media/fonts/Typeface.h"
#include "framework/media/images/Codecs.h"

#include <cmath>

namespace Fw {
namespace {

constexpr double kPointsPerInch = 72;

// One colour laid over another, neither of them premultiplied.
uint32_t Over(const Color& color, int alpha, uint32_t underPixel)
{
    // `alpha` must be above 0, or `total` could be 0 and the division fail. With alpha 128 over an
    // opaque pixel, 255 * 127 / 255 = 127 of the old colour still shows and the total is 255. Over
    // a fully transparent pixel nothing shows through, so the ink keeps its own colour and the
    // total is just `alpha`.
    const Color under = Color::FromArgb(underPixel);
    const int showing = under.alpha * (255 - alpha) / 255;
    const int total = alpha + showing;
    const auto mix = [&](int Color::*channel) {
        return (ClampToByte(color.*channel) * alpha + under.*channel * showing) / total;
    };
    return Color(mix(&Color::red), mix(&Color::green), mix(&Color::blue), total).ToArgb();
}

// `coverage` is as large as the image. The offset is not negative.
void Stamp(MemoryImage& image, const std::vector<uint8_t>& coverage, TPoint offset, const Color& color)
{
    uint32_t* bits = image.GetBits();
    const size_t width = image.m_iWidth;
    for (int y = offset.y; y < image.m_iHeight; ++y) {
        for (int x = offset.x; x < image.m_iWidth; ++x) {
            // The coverage is read from its own origin while the image is written from the offset
            // on, so what is shifted past the right or bottom edge is dropped. Skipping a coverage
            // of 0 also keeps Over from dividing by 0.
            if (const int alpha = coverage[(y - offset.y) * width + (x - offset.x)])
                bits[y * width + x] = Over(color, alpha, bits[y * width + x]);
        }
    }
    image.MarkBitsChanged();
}

} // namespace

SysFont::SysFont(std::string_view face, int pointSize, const MediaHost* host, CharSet charSet)
    : SysFont(host, face, pointSize, charSet, {})
{
}

SysFont::SysFont(const MediaHost* host, std::string_view face, int pointSize, CharSet charSet,
                 const SysFontStyle& style)
{
    Init(host, face, pointSize, charSet, style);
}

void SysFont::Init(const MediaHost* host, std::string_view face, int pointSize, CharSet, const SysFontStyle& style)
{
    // A point is 1/72 inch, so 12 points at 96 pixels to the inch become 16 pixels.
    const double pixelsPerInch =
        host && style.useDeviceResolution ? host->GetPixelsPerInch() : MediaHost::kStandardPixelsPerInch;
    m_pTypeface = Typeface::Open(face, TruncToInt(std::round(pointSize * pixelsPerInch / kPointsPerInch)), style);
    m_iAscent = m_pTypeface ? m_pTypeface->GetAscent() : 0;
    m_iHeight = m_pTypeface ? m_pTypeface->GetHeight() : 0;
    // Opening another face also switches both effects off, so they have to be set after Init.
    m_bShadow = m_bOverstrikeBold = false;
}

int SysFont::StringWidth(std::string_view text)
{
    int widest = 0;
    while (m_pTypeface && !text.empty()) {
        // Either character ends a line. The pair "\r\n" therefore gives an extra empty line, which
        // measures 0 and cannot change the maximum.
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        widest = std::max(widest, m_pTypeface->MeasureLine(line));
        // The last line has no break behind it, hence the limit to what is left of the text.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
    }
    return widest;
}

void SysFont::DrawString(Graphics& g, int x, int y, std::string_view text, const Color& color, const TRect& clip)
{
    // On a surface, shadow and overstrike may reach beyond the measured box.
    const bool onSurface = dynamic_cast<DDImage*>(g.m_pDestination) != nullptr;
    // The shadow needs one pixel on each axis, and its overstrike one more to the right. Without
    // this margin Stamp cuts both off at the picture's edge.
    const TPoint margin = onSurface ? TPoint{2, 1} : TPoint{};
    const int width = StringWidth(text);
    // A missing typeface also ends here, since it measures 0. The size is checked before the
    // margin is added and the picture created, so a width saturated by a huge text goes no
    // further.
    if (width == 0 || g.m_pDestination == &gNullDestImage || !ImageLib::IsSaneSize(width, m_iHeight))
        return;

    MemoryImage picture;
    picture.Create(width + margin.x, m_iHeight + margin.y);
    Paint(picture, text, color);
    if (!onSurface)
        return g.DrawImage(&picture, x, SaturateToInt(int64_t(y) - m_iAscent));

    // There the text takes only the translation from `g`, and stands one pixel lower.
    Graphics plain(g.m_pDestination);
    plain.ClipRect(clip);
    plain.Translate(g.m_fTranslationX, g.m_fTranslationY);
    plain.DrawImage(&picture, x, SaturateToInt(int64_t(y) - m_iAscent + 1));
}

void SysFont::Paint(MemoryImage& picture, std::string_view text, const Color& color) const
{
    // The text is rendered once and the same coverage is stamped up to four times.
    const std::vector<uint8_t> coverage = m_pTypeface->RenderLine(text, picture.m_iWidth, picture.m_iHeight);
    const auto write = [&](TPoint offset, const Color& ink) {
        Stamp(picture, coverage, offset, ink);
        if (m_bOverstrikeBold)
            Stamp(picture, coverage, offset + TPoint{1, 0}, ink);
    };
    // The shadow goes first, because the text has to lie over it.
    if (m_bShadow)
        write({1, 1}, Color::Black);
    write({0, 0}, color);
}

std::unique_ptr<Font> SysFont::Duplicate() const
{
    // The copy shares the typeface, which is constant, so no character is rendered again.
    auto copy = std::make_unique<SysFont>(*this);
    copy->m_bShadow = copy->m_bOverstrikeBold = false;
    return copy;
}

} // namespace Fw
