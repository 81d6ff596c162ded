/*
 * Draws triangles and lines into an off-screen image through OpenGL, gathering vertices for as
 * long as they share shape, texture, blend and filter. Draw only appends to the batch; SendBatch
 * binds the target, sets the state and issues a single call. Whoever reads the target, ends the
 * scene, or changes or destroys a texture in use has to send the batch first, and those paths do
 * so themselves. The batch refers to its texture by a bare pointer, so that order also keeps the
 * pointer valid.
 */
#include "platform/sdl/GlDevice.h"

namespace Os {

namespace {

constexpr uint8_t ByteOf(uint32_t color, int shift)
{
    return uint8_t(color >> shift);
}

bool FitsTexture(const GlContext& gl, Size size)
{
    const int limit = gl.GetMaxTextureSize();
    return size.width > 0 && size.height > 0 && size.width <= limit && size.height <= limit;
}

} // namespace

// Draws that are still waiting must be sent before their texture changes or goes.
class GlDevice::GlTexture final : public Texture {
public:
    GlTexture(GlDevice& device, Size size, const GlFormat& format)
        : m_Device(device)
        , m_Image(device.m_Gl, size, format)
    {
    }
    // The body runs before m_Image is destroyed, so waiting draws still find their texture.
    ~GlTexture() override { m_Device.SendBatchIfItUses(m_Image); }

    GlImage& GetImage() { return m_Image; }

    GraphicsResult Upload(Size size, const void* texels, int pitch) override
    {
        // Draws made before this call must show the old texels, so they go out first.
        m_Device.SendBatchIfItUses(m_Image);
        ++m_Device.m_Statistics.uploads;
        m_Image.Upload({0, 0, size.width, size.height}, texels, pitch);
        return m_Device.m_Gl.TakeError();
    }

    GraphicsResult Read(void* texels) override
    {
        // No batch is sent here: waiting draws write to the device's target and merely read
        // textures.
        ++m_Device.m_Statistics.readBacks;
        m_Image.Read(texels, m_Image.GetSize().width * m_Image.GetFormat().bytes);
        return m_Device.m_Gl.TakeError();
    }

    // No texture of this device has a palette.
    void SetPalette(std::shared_ptr<const Palette>) override {}

private:
    GlDevice& m_Device;
    GlImage m_Image;
};

GraphicsResult GlDevice::Create(GlContext& gl, Size size, const PixelFormat& format, std::unique_ptr<Device3D>& device)
{
    const std::optional<GlFormat> glFormat = GlFormat::Of(format);
    if (!glFormat || !FitsTexture(gl, size))
        return GraphicsResult::Unsupported;
    std::unique_ptr<GlDevice> made(new GlDevice(gl, size, *glFormat));
    // Binding tells whether the driver can render to this format. The result is kept until errors
    // are collected, so that running out of memory is reported as such and not as an unsupported
    // format.
    const bool drawable = made->m_Target.BindAsTarget();
    if (const GraphicsResult result = gl.TakeError(); result != GraphicsResult::Ok)
        return result;
    if (!drawable)
        return GraphicsResult::Unsupported;
    // Assigned only on success; after a failure the caller's pointer is as it was.
    device = std::move(made);
    return GraphicsResult::Ok;
}

GlDevice::GlDevice(GlContext& gl, Size size, const GlFormat& format)
    : m_Gl(gl)
    , m_Target(gl, size, format)
{
}

GlImage& GlDevice::GetTarget()
{
    SendBatch();
    return m_Target;
}

GraphicsResult GlDevice::GetCaps(DeviceCaps& caps)
{
    const int limit = m_Gl.GetMaxTextureSize();
    caps = {.minTextureSize = {1, 1},
            .maxTextureSize = {limit, limit},
            .textureFormats = int(TextureFormat::A8R8G8B8) | int(TextureFormat::A4R4G4B4) | int(TextureFormat::R5G6B5)};
    return GraphicsResult::Ok;
}

GraphicsResult GlDevice::CreateTexture(Size size, TextureFormat format, std::unique_ptr<Texture>& texture)
{
    const std::optional<GlFormat> glFormat = GlFormat::Of(format);
    if (!glFormat || !FitsTexture(m_Gl, size))
        return GraphicsResult::Unsupported;
    auto made = std::make_unique<GlTexture>(*this, size, *glFormat);
    const GraphicsResult result = m_Gl.TakeError();
    if (result == GraphicsResult::Ok)
        texture = std::move(made);
    return result;
}

GraphicsResult GlDevice::CreatePalette(const Palette& /*colors*/, std::shared_ptr<const Palette>& /*palette*/)
{
    return GraphicsResult::Unsupported;
}

GraphicsResult GlDevice::BeginScene()
{
    // Each scene starts from these settings, whatever the last one left. Draws still waiting keep
    // their own, which are stored in m_BatchState.
    m_Blend = Blend::Alpha;
    m_Filter = Filter::Point;
    return GraphicsResult::Ok;
}

GraphicsResult GlDevice::EndScene()
{
    SendBatch();
    // SendBatch does nothing when the batch is empty, so the context has to be bound here before
    // errors are read.
    m_Gl.Bind();
    return m_Gl.TakeError();
}

GraphicsResult GlDevice::Draw(Primitive primitive, std::span<const Vertex> vertices, Texture* texture)
{
    // A line strip is gathered as separate lines, because strips from several draws would be
    // joined to each other in one call.
    const BatchState state{.shape = GLenum(primitive == Primitive::LineStrip ? GL_LINES : GL_TRIANGLES),
                           .texture = texture ? &static_cast<GlTexture*>(texture)->GetImage() : nullptr,
                           .blend = m_Blend,
                           .filter = texture ? m_Filter : Filter::Point};
    if (state != m_BatchState) {
        // Must come before the new state is stored, since SendBatch draws with m_BatchState.
        SendBatch();
        m_BatchState = state;
    }
    // OpenGL has its pixel centres at the halves.
    ForEachCorner(primitive, vertices, [&](const Vertex& vertex) {
        const uint32_t color = vertex.color;
        // Colours are packed as alpha, red, green, blue from the top byte down, while OpenGL reads
        // red first: 0x80FF4020 becomes FF, 40, 20, 80.
        m_vBatch.push_back({{vertex.x + 0.5f, vertex.y + 0.5f},
                            {vertex.u, vertex.v},
                            {ByteOf(color, 16), ByteOf(color, 8), ByteOf(color, 0), ByteOf(color, 24)}});
    });
    return GraphicsResult::Ok;
}

// Sets all the state that it depends on, for other devices and the display share the context.
void GlDevice::SendBatch()
{
    if (m_vBatch.empty())
        return;
    const auto [width, height] = m_Target.GetSize();
    m_Target.BindAsTarget();
    m_Gl.Viewport(0, 0, width, height);
    m_Gl.LoadIdentity();
    // One unit is one pixel, and y = 0 falls on OpenGL's bottom row, the first in its memory
    // order.
    m_Gl.Ortho(0, width, 0, height, -1, 1);

    const auto& [shape, texture, blend, filter] = m_BatchState;
    // Add sums source and target unscaled. Alpha weighs the two by the source's alpha, and any
    // other blend adds the source scaled by its alpha to the full target.
    m_Gl.BlendFunc(blend == Blend::Add ? GL_ONE : GL_SRC_ALPHA,
                   blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    if (texture) {
        m_Gl.Enable(GL_TEXTURE_2D);
        texture->BindAsTexture(filter);
    } else {
        m_Gl.Disable(GL_TEXTURE_2D);
    }

    // The pointers are set anew for each batch, because the vector may have moved its storage as
    // it grew. OpenGL reads the vertices during DrawArrays, so they can be cleared right after it.
    m_Gl.VertexPointer(2, GL_FLOAT, sizeof(BatchVertex), m_vBatch[0].position);
    m_Gl.TexCoordPointer(2, GL_FLOAT, sizeof(BatchVertex), m_vBatch[0].texCoord);
    m_Gl.ColorPointer(4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), m_vBatch[0].rgba);
    m_Gl.DrawArrays(shape, 0, GLsizei(m_vBatch.size()));
    m_vBatch.clear();
    ++m_Statistics.batches;
}

void GlDevice::SendBatchIfItUses(const GlImage& texture)
{
    // The state outlives its batch, so this may match with nothing left to send.
    if (m_BatchState.texture != &texture)
        return;
    SendBatch();
    // Forgets the pointer, which would otherwise dangle once the texture is destroyed.
    m_BatchState = {};
}

GraphicsResult GlDevice::Clear(uint32_t color)
{
    const auto level = [=](int shift) { return float(ByteOf(color, shift)) / 255; };
    // Waiting draws would be wiped out by the clear, so they are dropped unsent.
    m_vBatch.clear();
    m_Target.BindAsTarget();
    m_Gl.ClearColor(level(16), level(8), level(0), level(24));
    m_Gl.Clear(GL_COLOR_BUFFER_BIT);
    return m_Gl.TakeError();
}

GraphicsResult GlDevice::ReadTarget(void* pixels, int pitch)
{
    ++m_Statistics.readBacks;
    // GetTarget sends the batch, so the pixels include every draw up to now.
    GetTarget().Read(pixels, pitch);
    return m_Gl.TakeError();
}

} // namespace Os
