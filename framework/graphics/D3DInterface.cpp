/*
 * Turns drawing requests into calls on a 3D device. Image calls go through PrepareTextures, which
 * opens the scene, brings the textures up to date and sets blend and filter before TextureData
 * draws; plain shapes call PreDraw and then build their own vertices. The scene opens with the
 * first drawing call and stays open until Flush. m_Images records which images hold textures, so
 * that Cleanup can drop those before the device. Failures that reach CheckResult are kept as text
 * and do not interrupt the caller.
 */
#include "framework/graphics/D3DInterface.h"

#include "framework/base/Diagnostics.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/d3d/PolygonClipping.h"
#include "framework/graphics/d3d/TextureData.h"
#include "platform/Platform.h"

#include <utility>

namespace Fw {

namespace {

constexpr int kMaxTextureExtent = 1024;
// No limit in practice: with sides from 1 to 1024, no ratio can exceed 1024.
constexpr int kAnyAspect = 65536;
constexpr Os::Size kSafeTextureSize{64, 64};
constexpr uint32_t kOpaqueBlack = 0xFF000000;

// What a device reports, made into limits that can be worked with.
Os::DeviceCaps ToUsableCaps(Os::DeviceCaps caps)
{
    // Without a usable maximum, every texture becomes a 64 x 64 square.
    if (caps.maxTextureSize.width <= 0 || caps.maxTextureSize.height <= 0) {
        caps.minTextureSize = kSafeTextureSize;
        caps.maxTextureSize = kSafeTextureSize;
        caps.maxTextureAspect = 1;
    }
    const auto [minWidth, minHeight] = caps.minTextureSize;
    const auto [maxWidth, maxHeight] = caps.maxTextureSize;
    caps.minTextureSize = {std::max(minWidth, 1), std::max(minHeight, 1)};
    // A device that reports 4096 is still held to 1024.
    caps.maxTextureSize = {std::min(maxWidth, kMaxTextureExtent), std::min(maxHeight, kMaxTextureExtent)};
    if (caps.maxTextureAspect <= 0)
        caps.maxTextureAspect = kAnyAspect;
    // Palette textures would lose their transparency on such a device, so the format is not
    // offered.
    if (!caps.alphaInPalettes)
        caps.Withdraw(Os::TextureFormat::Palette8);
    return caps;
}

// Scales a source about its top-left corner, mirrored in place if asked, and puts that corner at (x, y).
Matrix3 Placement(float x, float y, float scaleX, float scaleY, const TRect& src, bool mirror)
{
    // Mirroring first moves the right edge to 0 and then flips. With width 10 and scale 2, column
    // 0 lands on 20 and column 10 on 0, so the picture keeps its place.
    Matrix3 matrix;
    if (mirror)
        matrix.Translate(-float(src.width), 0);
    matrix.Scale(mirror ? -scaleX : scaleX, scaleY);
    matrix.Translate(x, y);
    return matrix;
}

Os::Vertex PlainVertex(float x, float y, const Color& color)
{
    return {.x = x, .y = y, .color = color.ToArgb()};
}

} // namespace

D3DInterface::D3DInterface(DDInterface& display)
    : m_Display(display)
{
}

D3DInterface::~D3DInterface()
{
    Cleanup();
}

bool D3DInterface::InitFromDisplay()
{
    // Cleanup may itself note a failed EndScene, so the error text is cleared after it.
    Cleanup();
    ClearErrorText();
    OutputDebug("D3D draw surface is %4d x %4d\n", m_Display.GetWidth(), m_Display.GetHeight());
    return InitD3D();
}

bool D3DInterface::InitD3D()
{
    std::unique_ptr<Os::Device3D> device;
    const Os::GraphicsResult created = Os::Current().GetDisplay().CreateDevice(
        {m_Display.GetWidth(), m_Display.GetHeight()}, m_Display.GetFormat().ToPixelFormat(), device);
    // CheckResult is true on failure, so GetCaps is reached only with a device. The device stays
    // local until both calls succeed; otherwise m_pDevice remains null and PreDraw refuses to
    // draw.
    if (CheckResult(created, "CreateDevice IID_IDirect3DHALDevice") || CheckResult(device->GetCaps(m_Caps), ""))
        return false;
    m_Caps = ToUsableCaps(m_Caps);
    m_pDevice = std::move(device);
    m_pDevice->Clear(kOpaqueBlack);
    return true;
}

void D3DInterface::Cleanup()
{
    // The order matters: the scene is ended while its device exists, and the textures go before
    // the device that made them.
    Flush();
    // The loop ends only if each removal takes its image out of m_Images, which is what
    // ForgetImage does. It fetches begin() anew because erasing an element invalidates its
    // iterator.
    while (!m_Images.empty())
        RemoveMemoryImage(**m_Images.begin());
    m_pDevice.reset();
}

bool D3DInterface::PreDraw()
{
    if (!m_pDevice || m_Display.GetHost().IsPhysicallyMinimised())
        return false;
    // A failed BeginScene leaves the flag false, so the next drawing call tries again. Later calls
    // in the same frame find the flag set and go straight on.
    if (!m_bSceneBegun)
        m_bSceneBegun = m_pDevice->BeginScene() == Os::GraphicsResult::Ok;
    return m_bSceneBegun;
}

void D3DInterface::Flush()
{
    // The flag is cleared before the call, so a failed EndScene does not keep the next scene from
    // beginning. Without an open scene nothing happens, which also covers a missing device.
    if (std::exchange(m_bSceneBegun, false))
        CheckResult(m_pDevice->EndScene(), "EndScene");
}

void D3DInterface::SetDrawMode(DrawMode mode)
{
    // Needs a device, so callers must have had a true result from PreDraw. Every mode but Normal
    // adds to what is already there.
    m_pDevice->SetBlend(mode == DrawMode::Normal ? Os::Blend::Alpha : Os::Blend::AlphaAdd);
}

void D3DInterface::SetLinearFilter(bool linear)
{
    m_pDevice->SetFilter(linear ? Os::Filter::Linear : Os::Filter::Point);
}

bool D3DInterface::CreateImageTexture(MemoryImage& image)
{
    if (!m_pDevice)
        return false;
    TextureData* textures = TextureData::Of(image);
    const bool first = !textures;
    if (first) {
        image.m_pTexture = std::make_unique<TextureData>(*this, image);
        textures = TextureData::Of(image);
        // The lock is held just for the change to the set, as in ForgetImage, and not while
        // textures are made.
        const Os::LockGuard lock(m_Display.GetLock());
        m_Images.insert(&image);
    }
    // Runs for new and known images alike, so changed pixels reach the device at the next draw.
    if (textures->NeedsRefresh())
        textures->CreateTextures();
    // A purged image has kept its pixels only for want of textures.
    if (first && image.m_bPurged)
        image.PurgeBits();
    return textures->GetFormat() != Os::TextureFormat::None;
}

void D3DInterface::RemoveMemoryImage(MemoryImage& image)
{
    image.m_pTexture.reset();
}

void D3DInterface::ForgetImage(MemoryImage& image)
{
    const Os::LockGuard lock(m_Display.GetLock());
    m_Images.erase(&image);
}

// Null when the image cannot be drawn.
TextureData* D3DInterface::PrepareTextures(Image& image, DrawMode mode, bool linear)
{
    auto* source = dynamic_cast<MemoryImage*>(&image);
    // The checks run in this order because textures and the states set below need a device with an
    // open scene. An image that is not a MemoryImage is silently skipped.
    if (!source || !PreDraw() || !CreateImageTexture(*source))
        return nullptr;
    SetDrawMode(mode);
    SetLinearFilter(linear);
    return TextureData::Of(*source);
}

void D3DInterface::Blt(Image& image, float x, float y, const TRect& src, const Color& color, DrawMode mode, bool linear)
{
    if (TextureData* textures = PrepareTextures(image, mode, linear))
        textures->Blt(x, y, src, color.ToArgb());
}

void D3DInterface::BltClipF(Image& image, float x, float y, const TRect& src, const TRect& clip, const Color& color,
                            DrawMode mode)
{
    // Scale 1 keeps the size; the matrix route is taken because it can clip and place at fractions
    // of a pixel.
    BltTransformed(image, Placement(x, y, 1, 1, src, false), &clip, color, mode, src, true);
}

void D3DInterface::BltMirror(Image& image, float x, float y, const TRect& src, const Color& color, DrawMode mode)
{
    BltTransformed(image, Placement(x, y, 1, 1, src, true), nullptr, color, mode, src, false);
}

void D3DInterface::BltStretched(Image& image, const TRect& dest, const TRect& src, const TRect& clip,
                                const Color& color, DrawMode mode, bool fastStretch, bool mirror)
{
    // An empty source would mean dividing by zero below. A source 50 wide drawn 100 wide gets a
    // horizontal scale of 2.
    if (src.IsEmpty())
        return;
    const Matrix3 matrix = Placement(float(dest.x), float(dest.y), float(dest.width) / float(src.width),
                                     float(dest.height) / float(src.height), src, mirror);
    BltTransformed(image, matrix, &clip, color, mode, src, !fastStretch);
}

void D3DInterface::BltRotated(Image& image, float x, float y, const TRect& clip, const Color& color, DrawMode mode,
                              float centreX, float centreY, const TRect& src, double angle)
{
    Matrix3 matrix;
    // The centre goes to the origin, the picture turns there, and the centre comes back with the
    // position added. With x = 100 and centreX = 5 the centre ends at 105, whatever the angle.
    matrix.Translate(-centreX, -centreY);
    matrix.Rotate(float(angle));
    matrix.Translate(x + centreX, y + centreY);
    BltTransformed(image, matrix, &clip, color, mode, src, true);
}

void D3DInterface::BltTransformed(Image& image, const Matrix3& matrix, const TRect* clip, const Color& color,
                                  DrawMode mode, const TRect& src, bool linear, float x, float y, bool centred)
{
    if (TextureData* textures = PrepareTextures(image, mode, linear))
        textures->BltTransformed(matrix, src, color.ToArgb(), clip, x, y, centred);
}

void D3DInterface::DrawTrianglesTex(std::span<const TexTriangle> triangles, const Color& color, DrawMode mode,
                                    Image& image, float offsetX, float offsetY, bool linear)
{
    if (TextureData* textures = PrepareTextures(image, mode, linear))
        textures->BltTriangles(triangles, color.ToArgb(), offsetX, offsetY);
}

void D3DInterface::DrawLine(const Color& color, DrawMode mode, double x1, double y1, double x2, double y2)
{
    if (!PreDraw())
        return;
    SetDrawMode(mode);
    // A device leaves out the last pixel of a line, so a stub follows the end point.
    const Os::Vertex strip[] = {PlainVertex(float(x1), float(y1), color), PlainVertex(float(x2), float(y2), color),
                                PlainVertex(float(x2) + 0.5f, float(y2) + 0.5f, color)};
    // The stub also brings the strip to three vertices, the fewest that Draw passes on.
    Draw(Os::Primitive::LineStrip, strip, nullptr, "DrawPrimitive (Line)");
}

void D3DInterface::FillRect(const TRect& rect, const Color& color, DrawMode mode)
{
    if (rect.IsEmpty() || !PreDraw())
        return;
    SetDrawMode(mode);
    // Pixel centres lie on whole coordinates, so the edges run between them: x = 10 and width 4
    // span 9.5 to 13.5 and cover columns 10 to 13.
    const float left = float(rect.x) - 0.5f;
    const float top = float(rect.y) - 0.5f;
    const float right = left + float(rect.width);
    const float bottom = top + float(rect.height);
    // A strip builds its second triangle from the last three corners, so they zigzag; going round
    // the edge would leave part of the rectangle unfilled.
    const Os::Vertex strip[] = {PlainVertex(left, top, color), PlainVertex(left, bottom, color),
                                PlainVertex(right, top, color), PlainVertex(right, bottom, color)};
    Draw(Os::Primitive::TriangleStrip, strip, nullptr, "DrawPrimitive (Rect)");
}

void D3DInterface::FillPoly(std::span<const TPoint> points, const TRect* clip, const Color& color, DrawMode mode,
                            int offsetX, int offsetY)
{
    if (points.size() < 3 || !PreDraw())
        return;
    SetDrawMode(mode);
    VertexList polygon;
    // The offset is added after conversion to float, so large values cannot overflow an int.
    for (const TPoint& point : points)
        polygon.Append(PlainVertex(float(point.x) + float(offsetX), float(point.y) + float(offsetY), color));
    if (clip)
        DrawPolygonClipped(polygon.View(), *clip, nullptr);
    else
        Draw(Os::Primitive::TriangleFan, polygon.View(), nullptr, "DrawPrimitive (FillPoly)");
}

void D3DInterface::DrawPolygonClipped(std::span<const Os::Vertex> polygon, const TRect& clip, Os::Texture* texture)
{
    // The clipped list is a temporary that lives until Draw returns, so its view stays valid for
    // the call.
    Draw(Os::Primitive::TriangleFan, ClipToRect(polygon, clip).View(), texture, "DrawPrimitive (Tri) 2");
}

// Clipping may have left less than a triangle.
void D3DInterface::Draw(Os::Primitive primitive, std::span<const Os::Vertex> vertices, Os::Texture* texture,
                        std::string_view context)
{
    // There is no null check on the device here: callers must have got past PreDraw first.
    if (vertices.size() >= 3)
        CheckResult(m_pDevice->Draw(primitive, vertices, texture), context);
}

bool D3DInterface::CheckResult(Os::GraphicsResult result, std::string_view context)
{
    if (result == Os::GraphicsResult::Ok)
        return false;
    // A later failure replaces an earlier one, in the text and in the registry.
    m_strError = DDInterface::DescribeFailure(context, result);
    m_Display.GetHost().RegistryWriteString("Test3D\\RuntimeError", m_strError);
    return true;
}

} // namespace Fw
