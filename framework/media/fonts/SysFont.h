// A font of the desktop, for stock controls that were given none and for the debug overlays. When no face can be
// found it measures 0 and draws nothing.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/Font.h"

#include <memory>
#include <string_view>

namespace Fw {

class Graphics;
class MediaHost;
class MemoryImage;
class Typeface;

// The default character set is the ANSI one here.
enum class CharSet { Ansi, Default };

struct SysFontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool useDeviceResolution = true; // else, and without a host, 96 pixels to the inch
};

class SysFont : public Font {
public:
    SysFont(std::string_view face, int pointSize, const MediaHost* host = nullptr, CharSet charSet = CharSet::Ansi);
    SysFont(const MediaHost* host, std::string_view face, int pointSize, CharSet charSet, const SysFontStyle& style);

    void Init(const MediaHost* host, std::string_view face, int pointSize, CharSet charSet, const SysFontStyle& style);

    // A black copy under the text, one pixel to the right and down.
    void SetShadow(bool shadow) { m_bShadow = shadow; }
    // Everything is drawn a second time, one pixel to the right.
    void SetOverstrikeBold(bool overstrike) { m_bOverstrikeBold = overstrike; }

    // Of the widest line.
    int StringWidth(std::string_view text) override;
    // `y` is the base line. The colour's alpha is ignored.
    void DrawString(Graphics& g, int x, int y, std::string_view text, const Color& color, const TRect& clip) override;
    // The copy has neither shadow nor overstrike.
    std::unique_ptr<Font> Duplicate() const override;

private:
    void Paint(MemoryImage& picture, std::string_view text, const Color& color) const;

    std::shared_ptr<const Typeface> m_pTypeface; // null when there is no face
    bool m_bShadow = false;
    bool m_bOverstrikeBold = false;
};

} // namespace Fw
