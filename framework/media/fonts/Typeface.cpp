/*
 * Finds an installed face through fontconfig, renders its characters with FreeType and keeps only
 * the resulting coverage maps and metrics. Open does all of the library work and closes the face
 * and the library before it returns, so a finished typeface depends on neither. MeasureLine and
 * RenderLine then work from the stored table alone: one adds up the advances, the other moves a
 * pen by them and merges the characters into a box.
 */
#include "framework/media/fonts/Typeface.h"

#include "framework/base/CodePages.h"
#include "framework/base/Numbers.h"
#include "framework/media/fonts/SysFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <string>

namespace Fw {
namespace {

constexpr int kMaxPixelSize = 512;
// FreeType gives scaled metrics and advances in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;

// The destroying function is part of the type, so the pointer need not store it, and it is not
// called for null.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Library = Owned<FT_LibraryRec_, FT_Done_FreeType>;
using Face = Owned<FT_FaceRec_, FT_Done_Face>;

int ToPixels(FT_Pos units)
{
    // Rounds to the nearest pixel for values from 0 up: 95 units give 127 / 64 = 1 and 96 give 128
    // / 64 = 2.
    return int((units + kUnitsPerPixel / 2) / kUnitsPerPixel);
}

Pattern MatchFace(const std::string& name, const SysFontStyle& style)
{
    // Kept, because reading the list of installed fonts is slow.
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Pattern wanted(FcPatternCreate());
    if (!config || !wanted)
        return nullptr;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Only outlines can be set to whatever size is asked for, and made bold or slanted afterwards.
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    // Both substitutions have to come before the match: they add the configured aliases and fill
    // in the properties left unset. The match then picks the nearest face, so an unknown name
    // usually still yields one.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(config.get(), wanted.get(), &result));
}

Library OpenLibrary()
{
    FT_Library library = nullptr;
    return Library(FT_Init_FreeType(&library) == 0 ? library : nullptr);
}

Face OpenFace(FT_Library library, FcPattern* match)
{
    FcChar8* file = nullptr;
    int index = 0;
    // Failures of the earlier steps arrive here as null, so that Open needs to check the face
    // alone. The file name belongs to `match`, which must live until the face is open.
    if (!library || !match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    // One file can hold several faces. If the pattern names no index, it stays 0.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    return Face(FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0 ? face : nullptr);
}

// A style that the face lacks is made up.
Typeface::Glyph RenderGlyph(FT_Face face, char16_t character, const SysFontStyle& style)
{
    // Embedded bitmaps are refused because the made-up styles below work on the outline. For the
    // same reason both must be applied before the glyph is rendered. A character that fails gets
    // an empty glyph with no advance, so it leaves no gap.
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlot slot = face->glyph;
    if (style.bold && !(face->style_flags & FT_STYLE_FLAG_BOLD))
        FT_GlyphSlot_Embolden(slot);
    if (style.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC))
        FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};

    Typeface::Glyph glyph{.left = slot->bitmap_left,
                          .top = slot->bitmap_top,
                          .width = int(slot->bitmap.width),
                          .height = int(slot->bitmap.rows),
                          .advance = ToPixels(slot->advance.x)};
    for (ptrdiff_t y = 0; y < glyph.height; ++y) {
        // The pitch is the distance between rows in the bitmap, which can exceed the width or be
        // negative. The copy is packed without padding, as RenderLine indexes it by y * width + x.
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}

} // namespace

std::shared_ptr<const Typeface> Typeface::Open(std::string_view name, int pixelSize, const SysFontStyle& style)
{
    // The library is declared before the face so that it is destroyed after it. Closing the
    // library first would free the face, which would then be released a second time.
    const Library library = OpenLibrary();
    const Face face = OpenFace(library.get(), MatchFace(std::string(name), style).get());
    if (!face || pixelSize < 1 || pixelSize > kMaxPixelSize || FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0)
        return nullptr;

    auto typeface = std::make_shared<Typeface>();
    const FT_Size_Metrics& metrics = face->size->metrics;
    typeface->m_iAscent = ToPixels(metrics.ascender);
    // The descender is negative below the base line. An ascender of 950 units and a descender of
    // -250 give 15 + 4 = 19 pixels.
    typeface->m_iHeight = typeface->m_iAscent + ToPixels(-metrics.descender);
    if (style.underline) {
        // The underline's position and thickness are in the font's design units, and the scale
        // turns them into 64ths of a pixel. The position is negative below the base line, so it is
        // negated to count downwards from the top of the box. A thin line still gets one pixel.
        typeface->m_iUnderlineTop =
            typeface->m_iAscent + ToPixels(FT_MulFix(-face->underline_position, metrics.y_scale));
        typeface->m_iUnderlineHeight = std::max(1, ToPixels(FT_MulFix(face->underline_thickness, metrics.y_scale)));
    }
    // Codes below the space keep their empty glyphs, so control characters neither draw nor move
    // the pen.
    for (size_t code = ' '; code < typeface->m_Glyphs.size(); ++code)
        typeface->m_Glyphs[code] = RenderGlyph(face.get(), hxAnsiToWide(std::string(1, char(code))).front(), style);
    return typeface;
}

int Typeface::MeasureLine(std::string_view line) const
{
    int64_t width = 0;
    for (const char c : line)
        width += m_Glyphs[uint8_t(c)].advance;
    return SaturateToInt(width);
}

std::vector<uint8_t> Typeface::RenderLine(std::string_view line, int width, int height) const
{
    std::vector<uint8_t> coverage(size_t(width) * height);
    const auto cover = [&](const TRect& area, auto amountAt) {
        // Glyphs can reach left of the pen or beyond the box, so only the part inside is visited,
        // while `amountAt` still gets positions relative to the whole area.
        const TRect visible = area.Intersection({0, 0, width, height});
        for (int y = visible.y; y < visible.Bottom(); ++y) {
            for (int x = visible.x; x < visible.Right(); ++x) {
                uint8_t& pixel = coverage[size_t(y) * width + x];
                // Neighbouring glyphs may overlap. Taking the larger value keeps the empty parts
                // of one from erasing the other.
                pixel = std::max<uint8_t>(pixel, amountAt(x - area.x, y - area.y));
            }
        }
    };

    int pen = 0;
    for (size_t i = 0; i < line.size() && pen < width; ++i) {
        const Glyph& glyph = m_Glyphs[uint8_t(line[i])];
        // With the pen at 10, left 1, ascent 15 and top 12, the glyph's corner lands at (11, 3).
        cover({pen + glyph.left, m_iAscent - glyph.top, glyph.width, glyph.height},
              [&](int x, int y) { return glyph.coverage[y * glyph.width + x]; });
        pen += glyph.advance;
    }
    // The underline runs as far as the pen came, spaces included.
    cover({0, m_iUnderlineTop, pen, m_iUnderlineHeight}, [](int, int) { return UINT8_MAX; });
    return coverage;
}

} // namespace Fw
