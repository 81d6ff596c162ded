// The font that the game's texts are drawn with: layers of character pictures, as a description file defines them
// (see FontData). Point size, scale and tags decide which layers take part. Each character is drawn once for each
// layer, and the pen advances by the widest.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/Font.h"
#include "framework/media/fonts/FontStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fw {

class ActiveFontLayer;
class FontData;
class Graphics;
class Image;
class MediaHost;

class ImageFont : public Font {
public:
    // A name that begins with "fonts\" is looked for in the current language's folder below it. A description that
    // does not load leaves a font that measures 0 and draws nothing.
    ImageFont(MediaHost& host, std::string_view fileName);
    // One layer from a row of characters and a file of their widths. The image must outlive the font and its copies.
    ImageFont(Image& image, std::string_view widthsFile);

    bool IsLoaded() const;

    int StringWidth(std::string_view text) override;
    int CharWidth(char c) override;
    int CharWidthKern(char c, char previous) override;
    int CharWidthDbcs(char16_t c);

    // `y` is the base line. The clip rectangle of `g` applies, not the one given.
    void DrawString(Graphics& g, int x, int y, std::string_view text, const Color& color, const TRect& clip) override;
    // For texts of one byte a character, and for UTF-8. The last two arguments, if given, receive where each
    // picture went and how far the pen moved.
    void DrawStringEx(Graphics& g, int x, int y, std::string_view text, const Color& color,
                      std::vector<TRect>* drawnRects = nullptr, int* width = nullptr);
    void DrawStringExDbcs(Graphics& g, int x, int y, std::string_view text, const Color& color,
                          std::vector<TRect>* drawnRects = nullptr, int* width = nullptr);

    std::unique_ptr<Font> Duplicate() const override;

    // Ascent and height follow these only when the layers are next prepared, as measuring and drawing do.
    void SetPointSize(int pointSize);
    void SetScale(double scale);
    bool AddTag(std::string_view tag);
    bool RemoveTag(std::string_view tag);

    int GetPointSize() const { return m_Style.pointSize; }
    int GetDefaultPointSize() const;
    double GetScale() const { return m_Style.scale; }
    bool HasTag(std::string_view tag) const;

    // A value that the description defines, written out as text; empty if there is none.
    std::string GetDefine(std::string_view name) const;

    void EnsureLayersPrepared();
    void PrepareLayers();

private:
    struct PreparedLayers;

    void Adopt(std::shared_ptr<const FontData> data);
    const std::vector<ActiveFontLayer>& GetActiveLayers();
    std::shared_ptr<const PreparedLayers> TakeOrBuildLayers();
    void TakeMetrics(const std::vector<ActiveFontLayer>& layers);
    template <class PlaceCharacters>
    void Draw(Graphics& g, TPoint start, const Color& color, std::vector<TRect>* drawnRects, int* width,
              PlaceCharacters place);

    std::shared_ptr<const FontData> m_pData;
    FontStyle m_Style;
    bool m_bLayersPrepared = false;
    // The layers in use, then those used before them. Labels share one font and each sets its own scale on every
    // draw, so without this memory the character pictures would be scaled anew several times a frame.
    std::vector<std::shared_ptr<const PreparedLayers>> m_vRecentLayers;
};

} // namespace Fw
