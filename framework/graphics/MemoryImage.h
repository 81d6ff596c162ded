// An image in main memory, which draws in software. Its pixels are words 0xAARRGGBB, row after row without gaps.
//
// To save memory the pixels may be held in another form instead: as a palette with indices, premultiplied in the
// display's format ("native alpha"), or in a texture. GetBits brings them back from whichever exists. Whoever writes
// to them calls MarkBitsChanged, which drops everything that was derived from the old pixels.
#pragma once

#include "framework/graphics/Image.h"
#include "framework/graphics/ImageHost.h"
#include "framework/graphics/ImageTexture.h"
#include "framework/graphics/TRectD.h"
#include "framework/graphics/loops/PixelSource.h"

#include <memory>
#include <vector>

struct ChromaKey;

namespace Fw {

template <class Pixel>
struct PixelGrid;
struct BlitArea;
struct RasterTarget;
struct YuvFrame;

// What is left of a stretched blit after clipping.
struct ClippedStretch {
    TRect dest;
    TRectD src;
};

class MemoryImage : public Image {
public:
    // Follows the last pixel, so that an overrun shows.
    static constexpr uint32_t kGuardWord = 0x4BEEFADE;

    // Bits of m_iTextureFlags.
    static constexpr int kTextureMinSubdivide = 1;
    static constexpr int kTexturePieces64 = 2;
    static constexpr int kTextureA4R4G4B4 = 4;
    static constexpr int kTextureA8R8G8B8 = 8;

    explicit MemoryImage(ImageHost* host = ImageHost::GetGlobal());
    // Copies everything but the path and the texture. `other` may have to rebuild its pixels for that.
    explicit MemoryImage(MemoryImage& other);
    ~MemoryImage() override;

    // Gives the image a size and transparent pixels.
    virtual void Create(int width, int height);
    // With `commit` the transparency flags are brought up to date at once.
    virtual void SetBits(const uint32_t* bits, int width, int height, bool commit = true);
    virtual void SetBitsFromYUV(const YuvFrame& frame);
    // Prepares the key first. Frames of odd width are not converted.
    virtual void SetBitsFromYUVChromaKey(const YuvFrame& frame, ChromaKey& key);
    // Takes the hard edge off a keyed frame. The caller marks the bits changed.
    void SoftenAlphaEdges();
    // Null only for a surface image whose surface cannot be read.
    virtual uint32_t* GetBits();
    virtual void MarkBitsChanged();

    // Brings m_bHasTrans and m_bHasAlpha up to date, unless SetImageMode has fixed them.
    virtual void RecalcTransparency();
    virtual void SetImageMode(bool hasTrans, bool hasAlpha);
    virtual void SetVolatile(bool isVolatile);

    // Swaps the pixels for a palette and indices. False when there are more than 256 colours.
    virtual bool Palletize();
    // Gives the pixels up if the display's copy can stand in for them.
    virtual void PurgeBits();
    // Palettises and purges again, after a change of display.
    virtual void ReapplyModes();
    virtual void DeleteDerivedBuffers();
    virtual void DeleteNativeBuffers(); // keeps the run-length alpha, which holds for any display
    virtual void DeleteTexture();
    virtual void DeleteAllCaches();

    // These are made on first use, and are null when the image has no pixels to give.
    // One word for each pixel, or for each palette entry: alpha in the top byte, below it the premultiplied colour in
    // the display's format.
    virtual const uint32_t* GetNativeAlpha(const NativeDisplay& display);
    // For each pixel, how many from it to the right (at most 255) are alike: all transparent, all opaque or all
    // between.
    virtual const uint8_t* GetRLAlpha();
    // The same for native pixels that are all black or all not black.
    virtual const uint8_t* GetRLAdditive(const NativeDisplay& display);

    // The ARGB or native pixels for a blit to read. A palettised image stays so.
    PixelSource GetPixelSource();
    PixelSource GetNativeSource(const NativeDisplay& display);

    bool HasBits() const { return !m_vBits.empty(); }
    bool IsPalettised() const { return !m_vColorTable.empty(); }
    bool HasNativeAlpha() const { return !m_vNativeAlpha.empty(); }
    bool HasRLAlpha() const { return !m_vRLAlpha.empty(); }
    bool HasRLAdditive() const { return !m_vRLAdditive.empty(); }
    std::span<const uint32_t> GetColorTable() const { return m_vColorTable; }
    std::span<const uint8_t> GetColorIndices() const { return m_vColorIndices; }
    size_t GetPixelCount() const { return size_t(m_iWidth) * size_t(m_iHeight); }
    ImageHost* GetHost() const { return m_pHost; }

    virtual void Clear();
    void FillRect(const TRect& rect, const Color& color, DrawMode mode) override;
    void ClearRect(const TRect& rect) override;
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

    // The two halves of DrawImageStretched, for a stretch that is clipped already.
    void DrawImageStretchedFast(Image& source, const ClippedStretch& stretch, const Color& color);
    void DrawImageStretchedFiltered(Image& source, const ClippedStretch& stretch);

    // Geometry that surface images share. The first three give nothing when nothing is left to draw.
    // The box around a rotated source, cut to the clip rectangle.
    static std::optional<TRectD> DrawImageRotatedHelper(const TRect& clip, const TRect& src, float x, float y,
                                                        float centreX, float centreY, double angle);
    static std::optional<ClippedStretch> BltClipF(const TRect& src, const TRect& clip, const TRect& dest);
    static std::optional<ClippedStretch> BltMirrorClipF(const TRect& src, const TRect& clip, const TRect& dest);
    static void DrawImageMatrixHelper(Image& source, float x, float y, const Matrix3& matrix, const TRect& src,
                                      const TRect& clip, const Color& color, bool linearBlend,
                                      const RasterTarget& target);
    static void DrawTrianglesHelper(Image& texture, std::span<const TexTriangle> triangles, const TRect& clip,
                                    const Color& color, float offsetX, float offsetY, bool linearBlend,
                                    const RasterTarget& target);

    int m_iChangeCount = 0;                   // tells a texture whether it is out of date
    std::unique_ptr<ImageTexture> m_pTexture; // made and dropped by the 3D back end
    int m_iTextureFlags = 0;
    bool m_bForcedMode = false; // the next two were set by SetImageMode
    bool m_bHasTrans = false;   // some pixel has alpha 0
    bool m_bHasAlpha = false;   // some pixel has an alpha from 1 to 254
    bool m_bVolatile = false;   // changes too often to be worth any derived buffer
    bool m_bPurged = false;
    bool m_bWantPalette = false;
    bool m_bBitsChanged = false; // the transparency flags are out of date

protected:
    // Makes transparent pixels of the image's size, with the guard word.
    uint32_t* AllocateBits();
    // These free the memory, too.
    void DropBits();
    void DropPalette();
    void DropDerivedBuffers();

private:
    uint32_t* PrepareForNewPixels(int width, int height);
    void EnsurePixels();
    const NativeDisplay* GetDisplay() const;
    void BltNormal(MemoryImage& source, const BlitArea& area, const Color& color);
    void BltAdditive(MemoryImage& source, const BlitArea& area, const Color& color);
    PixelGrid<uint32_t> GetGrid();
    RasterTarget GetRasterTarget();

    ImageHost* m_pHost;
    std::vector<uint32_t> m_vBits;
    std::vector<uint32_t> m_vColorTable;
    std::vector<uint8_t> m_vColorIndices;
    std::vector<uint32_t> m_vNativeAlpha;
    std::vector<uint8_t> m_vRLAlpha;
    std::vector<uint8_t> m_vRLAdditive;
};

} // namespace Fw
