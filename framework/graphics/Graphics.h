// The drawing context that every draw receives. It does no pixel work: it translates and clips, picks the colour, and
// calls the destination image or the font. Callers read and set the fields of its state directly.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/DrawMode.h"
#include "framework/graphics/TexVertex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class Transform2D;

namespace Fw {

class Font;
class Image;

struct GraphicsState {
    void CopyStateFrom(const GraphicsState& other) { *this = other; }

    Image* m_pDestination = nullptr; // never null in a Graphics
    float m_fTranslationX = 0;
    float m_fTranslationY = 0;
    float m_fScaleX = 1; // only DrawImage, DrawImageSrcRect and the boxes are scaled
    float m_fScaleY = 1;
    float m_fScaleOriginX = 0; // the destination point that scaling leaves in place
    float m_fScaleOriginY = 0;
    TRect m_ClipRect; // in destination coordinates; it may reach beyond the destination
    Color m_Color;    // of fills, lines and text, and the tint of colourised images
    Font* m_pFont = nullptr;
    DrawMode m_DrawMode = DrawMode::Normal;
    bool m_bColorizeImages = false;
    bool m_bFastStretch = false;       // stretches take the nearest pixel instead of filtering
    bool m_bWriteColoredString = true; // the Write operations follow colour codes
    bool m_bLinearBlend = false;       // matrix and triangle drawing filter their texture
    bool m_bIs3D = false;              // the destination was the 3D screen when the Graphics was made
};

// Any other value also aligns to the left.
enum class Justification : int { Left = -1, Centre = 0, Right = 1 };

class Graphics : public GraphicsState {
public:
    static constexpr int kFontLineSpacing = -1;
    static constexpr int kRestOfText = -1;
    static constexpr uint32_t kNoOldColor = 0xFFFFFFFF;

    // Without a destination nothing is drawn, which serves to measure text.
    explicit Graphics(Image* destination = nullptr);
    // The copy has the same state and an empty stack.
    Graphics(const Graphics& other);
    Graphics& operator=(const Graphics&) = delete;

    std::unique_ptr<Graphics> Create() const;

    void PushState();
    void PopState(); // does nothing when no state was pushed

    void Translate(float dx, float dy);
    // Narrows the clip rectangle.
    void ClipRect(int x, int y, int width, int height);
    void ClipRect(const TRect& rect) { ClipRect(rect.x, rect.y, rect.width, rect.height); }

    void FillRect(int x, int y, int width, int height);
    void FillRect(const TRect& rect) { FillRect(rect.x, rect.y, rect.width, rect.height); }
    // The outline covers width + 1 by height + 1 pixels.
    void DrawRect(int x, int y, int width, int height);
    // Cuts a line, given in destination coordinates, to the clip rectangle and puts its upper end first. False when
    // nothing is left of it.
    bool ClipLine(double& x1, double& y1, double& x2, double& y2) const;
    void DrawLine(int x1, int y1, int x2, int y2);

    // These draw nothing when the image is null, or `src` is empty or not wholly inside it.
    void DrawImage(Image* image, int x, int y);
    void DrawImageSrcRect(Image* image, int x, int y, const TRect& src);
    void DrawImageMirror(Image* image, int x, int y, const TRect& src);
    void DrawImageStretched(Image* image, int x, int y, int width, int height);
    void DrawImageStretchedSrc(Image* image, const TRect& dest, const TRect& src);
    void DrawImageMirrorStretched(Image* image, const TRect& dest, const TRect& src, bool mirror);
    void DrawImageF(Image* image, float x, float y, const TRect& src);
    // Counter-clockwise by `angle` radians, about a centre that is measured from the top-left corner at (x, y).
    // Without `src` it draws the whole image.
    void DrawImageRotated(Image* image, float x, float y, float centreX, float centreY, std::optional<TRect> src,
                          double angle);
    // The centre of `src` is the origin of the transform, and lands on (x, y).
    void DrawImageTransform(Image* image, const Transform2D& transform, const TRect& src, float x, float y);
    void DrawTrianglesTex(Image* texture, std::span<const TexTriangle> triangles);
    // Cuts `src` into thirds both ways, and fills `dest` with the four corners and with tiles of the rest.
    void DrawImageBox(const TRect& src, const TRect& dest, Image* image);
    void DrawImageBoxFull(const TRect& dest, Image* image);

    // Without a font the text operations draw nothing and return 0. `y` is the base line.
    void DrawString(std::string_view text, int x, int y);
    // Writes one line and returns its width. "^rrggbb^" changes the colour, also for later drawing; "^oldclr^" goes
    // back to `oldColor` (0xAARRGGBB), by default the colour at the call; "^^" is a caret.
    int WriteString(std::string_view text, int x, int y, int width = -1,
                    Justification justification = Justification::Left, bool draw = true, int offset = 0,
                    int length = kRestOfText, uint32_t oldColor = kNoOldColor);
    // Breaks the text into lines as wide as `rect`, and returns the height of the block.
    int WriteWordWrapped(std::string_view text, const TRect& rect, int lineSpacing = kFontLineSpacing,
                         Justification justification = Justification::Left);
    int GetWordWrappedHeight(int width, std::string_view text, int lineSpacing = kFontLineSpacing) const;

private:
    TRect Translated(int x, int y, int width, int height) const;
    TRect VisibleArea() const;
    Color PenColor() const;
    Color ImageColor() const;
    void DrawImageScaled(Image& image, const TRect& dest, const TRect& src);

    std::vector<GraphicsState> m_vStateStack;
};

} // namespace Fw
