// Draws for the screen image in 3D mode: images as textured quads, everything else as plain primitives. A failed call
// is only noted; the display then leaves 3D mode at its next present.
#pragma once

#include "framework/base/Color.h"
#include "framework/base/TRect.h"
#include "framework/graphics/DrawMode.h"
#include "framework/graphics/TexVertex.h"
#include "platform/Device3D.h"

#include <set>
#include <string>
#include <string_view>

struct Matrix3;

namespace Fw {

class DDInterface;
class Image;
class MemoryImage;
class TextureData;

class D3DInterface {
public:
    explicit D3DInterface(DDInterface& display);
    ~D3DInterface();

    bool InitFromDisplay();
    // Drops the device and the textures of all images.
    void Cleanup();

    // Begins the frame's scene if need be. False when nothing can be drawn.
    bool PreDraw();
    // Ends the scene.
    void Flush();

    // Makes or refreshes the image's textures. False when it has none to draw with.
    bool CreateImageTexture(MemoryImage& image);
    void RemoveMemoryImage(MemoryImage& image);

    void Blt(Image& image, float x, float y, const TRect& src, const Color& color, DrawMode mode, bool linear);
    void BltClipF(Image& image, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                  DrawMode mode);
    void BltMirror(Image& image, float x, float y, const TRect& src, const Color& color, DrawMode mode);
    void BltStretched(Image& image, const TRect& dest, const TRect& src, const TRect& clip, const Color& color,
                      DrawMode mode, bool fastStretch, bool mirror);
    void BltRotated(Image& image, float x, float y, const TRect& clip, const Color& color, DrawMode mode, float centreX,
                    float centreY, const TRect& src, double angle);
    // The matrix maps the source about its top-left corner or its centre; (x, y) is added afterwards.
    void BltTransformed(Image& image, const Matrix3& matrix, const TRect* clip, const Color& color, DrawMode mode,
                        const TRect& src, bool linear, float x = 0, float y = 0, bool centred = false);
    // Neither clipped nor shifted by half a pixel: layouts with distorted widgets were made against that.
    void DrawTrianglesTex(std::span<const TexTriangle> triangles, const Color& color, DrawMode mode, Image& image,
                          float offsetX, float offsetY, bool linear);

    void DrawLine(const Color& color, DrawMode mode, double x1, double y1, double x2, double y2);
    void FillRect(const TRect& rect, const Color& color, DrawMode mode);
    // Only convex polygons come out right.
    void FillPoly(std::span<const TPoint> points, const TRect* clip, const Color& color, DrawMode mode, int offsetX,
                  int offsetY);

    // True when the call failed; the error text then names it.
    bool CheckResult(Os::GraphicsResult result, std::string_view context);
    const std::string& GetErrorText() const { return m_strError; }
    void ClearErrorText() { m_strError.clear(); }

    // Null unless initialised.
    Os::Device3D* GetDevice() const { return m_pDevice.get(); }

private:
    friend class TextureData;

    bool InitD3D();
    void SetDrawMode(DrawMode mode);
    void SetLinearFilter(bool linear);
    TextureData* PrepareTextures(Image& image, DrawMode mode, bool linear);
    void ForgetImage(MemoryImage& image);

    void Draw(Os::Primitive primitive, std::span<const Os::Vertex> vertices, Os::Texture* texture,
              std::string_view context);
    void DrawPolygonClipped(std::span<const Os::Vertex> polygon, const TRect& clip, Os::Texture* texture);

    DDInterface& m_Display;
    std::unique_ptr<Os::Device3D> m_pDevice;
    Os::DeviceCaps m_Caps; // as far as we use them
    bool m_bSceneBegun = false;
    std::set<MemoryImage*> m_Images; // those with textures
    std::string m_strError;
};

} // namespace Fw
