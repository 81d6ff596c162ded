// A memory image that can also hold its pixels in a surface, in the display's format. The screen is one, and so is
// every image loaded from a file.
//
// Drawing into it goes one of three ways: to the 3D back end when it is the 3D screen; onto the surface, which is then
// the only copy of the pixels; or, when it has transparency or the display is in 3D, by the memory image's own
// operations, which drop the surface. An image with partly transparent pixels never makes a surface.
#pragma once

#include "framework/graphics/MemoryImage.h"

namespace Fw {

class D3DInterface;
class DDInterface;
class Surface;
struct BlitArea;

class DDImage : public MemoryImage {
public:
    // Without a display, or once that is gone, no surface can be made.
    explicit DDImage(DDInterface* display);
    ~DDImage() override;

    bool Is3DScreen() const override;

    // Makes the surface from the pixels, if there is none. True when there is one afterwards.
    bool GenerateDDSurface();
    bool HasSurface() const { return m_pSurface != nullptr; }
    // Made on demand; null when that fails.
    Surface* GetSurface();
    // Reads the pixels back first if nothing else holds them.
    void DeleteDDSurface();
    void DeleteNonSurfaceData();

    // Locks nest. The 3D screen refuses both.
    bool LockSurface() override;
    bool UnlockSurface() override;
    int GetLockCount() const { return m_iLockCount; }

    // Adopts a surface made elsewhere, which purging and changes of display then leave alone.
    virtual void SetSurface(std::shared_ptr<Surface> surface);
    virtual void SetVideoMemory(bool wanted);
    virtual void ApplyColorKey();

    void Create(int width, int height) override;
    uint32_t* GetBits() override;
    void MarkBitsChanged() override;
    void RecalcTransparency() override;
    bool Palletize() override;
    void PurgeBits() override;
    void ReapplyModes() override;
    void DeleteNativeBuffers() override;
    void DeleteAllCaches() override;

    bool FillPolygon(std::span<const TPoint> points, const TRect& clip, const Color& color, DrawMode mode, int offsetX,
                     int offsetY, bool convex) override;
    void FillRect(const TRect& rect, const Color& color, DrawMode mode) override;
    void DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) override;
    void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode) override;
    void FillSpansWithCoverage(std::span<Span> spans, const Color& color, DrawMode mode,
                               const CoverageMap& coverage) override;
    void DrawImage(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode) override;
    void DrawImageF(Image& source, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                    DrawMode mode) override;
    void DrawImageRotated(Image& source, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                          DrawMode mode, double angle, float centreX, float centreY) override;
    void DrawImageStretched(Image& source, const TRect& dest, const TRect& src, const TRect& clip, const Color& color,
                            DrawMode mode, bool fastStretch) override;
    void DrawImageMatrix(Image& source, float x, float y, const Matrix3& matrix, const TRect& clip, const Color& color,
                         DrawMode mode, const TRect& src, bool linearBlend) override;
    void DrawTrianglesTex(Image& texture, std::span<const TexTriangle> triangles, const TRect& clip, const Color& color,
                          DrawMode mode, float offsetX, float offsetY, bool linearBlend) override;
    void DrawImageMirror(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode) override;
    void DrawImageStretchedMirror(Image& source, const TRect& dest, const TRect& src, const TRect& clip,
                                  const Color& color, DrawMode mode, bool fastStretch) override;

    bool m_bWantSurface = false; // purging and changes of display make the surface again

private:
    friend class DDInterface;

    bool IsDisplay3D() const;
    bool NeedsSoftwareDrawing() const;
    D3DInterface& Get3D() const;

    template <class Draw>
    void DrawOnSurface(Draw&& draw);
    template <class Draw>
    void DrawPrimitive(DrawMode mode, Draw&& draw);
    template <class Draw>
    void Rasterize(Draw&& draw);
    void BlitFrom(const DDImage& source, const TRect& dest, const TRect& src);
    void DrawImageNormal(MemoryImage& source, int x, int y, const TRect& src, const Color& color);
    void BlendImage(MemoryImage& source, const BlitArea& area, const Color& color, DrawMode mode);
    void StretchFiltered(Image& source, const ClippedStretch& stretch, const Color& color, DrawMode mode);
    void StretchNearest(Image& source, const ClippedStretch& stretch, const Color& color, DrawMode mode, bool mirror);
    void FillSpansThroughImage(std::span<Span> spans, const Color& color, DrawMode mode, const CoverageMap& coverage);

    DDInterface* m_pDisplay;
    std::shared_ptr<Surface> m_pSurface;
    bool m_bAdopted = false;
    bool m_bVideoOnly = false; // the surface is not to be read, and fills, lines and plain blits draw nothing
    bool m_bVideoMemory = false;
    int m_iLockCount = 0;
};

} // namespace Fw
