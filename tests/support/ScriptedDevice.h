// The 3D device of a ScriptedDisplay, whose limits and failures it has. It notes every draw, and really fills the
// triangles: slowly, and with point sampling whatever the filter. Lines are only noted.
#pragma once

#include "tests/support/ScriptedDisplay.h"

namespace Testing {

struct RecordedDraw {
    Os::Primitive primitive;
    std::vector<Os::Vertex> vertices;
    Os::Size textureSize; // zero without a texture
    Os::Blend blend;
    Os::Filter filter;
};

class ScriptedDevice final : public Os::Device3D {
public:
    ScriptedDevice(ScriptedDisplay& display, Os::Size size, const Os::PixelFormat& format);
    ~ScriptedDevice() override;

    std::vector<RecordedDraw> draws; // since the scene began
    int scenesBegun = 0;
    int texturesCreated = 0;
    int texturesAlive = 0;
    std::vector<std::weak_ptr<const Os::Palette>> palettes;

    Os::Frame GetFrame() const;

    Os::GraphicsResult GetCaps(Os::DeviceCaps& caps) override;
    Os::GraphicsResult CreateTexture(Os::Size size, Os::TextureFormat format,
                                     std::unique_ptr<Os::Texture>& texture) override;
    Os::GraphicsResult CreatePalette(const Os::Palette& colors, std::shared_ptr<const Os::Palette>& palette) override;
    Os::GraphicsResult BeginScene() override;
    Os::GraphicsResult EndScene() override;
    void SetBlend(Os::Blend blend) override { m_Blend = blend; }
    void SetFilter(Os::Filter filter) override { m_Filter = filter; }
    Os::GraphicsResult Draw(Os::Primitive primitive, std::span<const Os::Vertex> vertices,
                            Os::Texture* texture) override;
    Os::GraphicsResult Clear(uint32_t color) override;
    Os::GraphicsResult ReadTarget(void* pixels, int pitch) override;

private:
    class ScriptedTexture;

    void FillTriangle(std::span<const Os::Vertex, 3> corners, const ScriptedTexture* texture);

    ScriptedDisplay& m_Display;
    Os::Size m_Size;
    Os::PixelFormat m_Format;
    std::vector<uint32_t> m_vTarget;
    bool m_bInScene = false;
    Os::Blend m_Blend = Os::Blend::Alpha;
    Os::Filter m_Filter = Os::Filter::Point;
};

} // namespace Testing
