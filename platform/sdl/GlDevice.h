// The 3D device on OpenGL. Draws are gathered into a batch, which is sent when the texture, the blend or the filter
// changes, or when something is about to depend on it.
#pragma once

#include "platform/sdl/GlImage.h"

#include <vector>

namespace Os {

class GlDevice final : public Device3D {
public:
    static GraphicsResult Create(GlContext& gl, Size size, const PixelFormat& format,
                                 std::unique_ptr<Device3D>& device);

    // With everything drawn so far.
    GlImage& GetTarget();

    GraphicsResult GetCaps(DeviceCaps& caps) override;
    GraphicsResult CreateTexture(Size size, TextureFormat format, std::unique_ptr<Texture>& texture) override;
    GraphicsResult CreatePalette(const Palette& colors, std::shared_ptr<const Palette>& palette) override;
    GraphicsResult BeginScene() override;
    GraphicsResult EndScene() override;
    void SetBlend(Blend blend) override { m_Blend = blend; }
    void SetFilter(Filter filter) override { m_Filter = filter; }
    GraphicsResult Draw(Primitive primitive, std::span<const Vertex> vertices, Texture* texture) override;
    GraphicsResult Clear(uint32_t color) override;
    GraphicsResult ReadTarget(void* pixels, int pitch) override;

private:
    class GlTexture;

    struct BatchState {
        GLenum shape = GL_TRIANGLES;
        GlImage* texture = nullptr;
        Blend blend = Blend::Alpha;
        Filter filter = Filter::Point;

        bool operator==(const BatchState&) const = default;
    };
    struct BatchVertex {
        float position[2];
        float texCoord[2];
        uint8_t rgba[4];
    };

    GlDevice(GlContext& gl, Size size, const GlFormat& format);

    void SendBatch();
    void SendBatchIfItUses(const GlImage& texture);

    GlContext& m_Gl;
    GlImage m_Target;
    Blend m_Blend = Blend::Alpha;
    Filter m_Filter = Filter::Point;
    BatchState m_BatchState;
    std::vector<BatchVertex> m_vBatch;
};

} // namespace Os
