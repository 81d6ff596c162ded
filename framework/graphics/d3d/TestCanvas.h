// A small device of its own for the capability test to draw on and read back. Every failure throws
// D3DTester::TestException.
#pragma once

#include "framework/graphics/d3d/D3DTestImage.h"
#include "platform/Device3D.h"
#include "platform/Display.h"

namespace Fw {

class TestCanvas {
public:
    static constexpr int kPieceSize = 64;

    TestCanvas(Os::Display& display, const Os::PixelFormat& format);

    const Os::DeviceCaps& GetCaps() const { return m_Caps; }
    // Comes before any drawing.
    void CreateTextures(Os::TextureFormat format);

    // Begins a scene on black, which CopyPrimary ends.
    void Begin(Os::Blend blend);
    void DrawTestImage(const D3DTestImage& image, int x, int y, uint32_t color);
    D3DTestImage CopyPrimary();

private:
    void DrawTestImagePiece(const D3DTestImage& image, int pieceX, int pieceY, int x, int y, uint32_t color);

    Os::PixelFormat m_Format;
    Os::DeviceCaps m_Caps;
    Os::TextureFormat m_TextureFormat = Os::TextureFormat::None;
    std::unique_ptr<Os::Device3D> m_pDevice;
    std::unique_ptr<Os::Texture> m_pTexture;
    std::unique_ptr<Os::Texture> m_pSecondTexture; // only shows that there is room for more than one
};

} // namespace Fw
