/*
 * Maps pixel and texture formats onto OpenGL's storage and transfer constants, and keeps one
 * texture that can be filled, read back, sampled, drawn into and blitted to the window. Work on
 * the texture binds the context first, so callers need not do so. The framebuffer is made by the
 * first BindAsTarget, which Show goes through as well. The filter and the framebuffer's verdict
 * are remembered here, so nothing else may change them on the texture.
 */
#include "platform/sdl/GlImage.h"

#include <vector>

namespace Os {

std::optional<GlFormat> GlFormat::Of(const PixelFormat& format)
{
    if (format == kXrgb8888)
        return GlFormat{GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4};
    // Shares the texture mapping, so a frame and a texture of this layout compare equal as
    // GlFormat.
    if (format == kRgb565)
        return Of(TextureFormat::R5G6B5);
    if (format == kRgb555)
        return GlFormat{GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2};
    return std::nullopt;
}

std::optional<GlFormat> GlFormat::Of(TextureFormat format)
{
    switch (format) {
    case TextureFormat::A8R8G8B8: return GlFormat{GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4};
    case TextureFormat::A4R4G4B4: return GlFormat{GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2};
    case TextureFormat::R5G6B5:
        // OpenGL 2.1 has no name for six bits of green, and a wider store loses nothing.
        return GlFormat{GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    case TextureFormat::Palette8:
    case TextureFormat::None: break;
    }
    return std::nullopt;
}

GlImage::GlImage(GlContext& gl, Size size, const GlFormat& format)
    : m_Gl(gl)
    , m_Size(size)
    , m_Format(format)
{
    m_Gl.Bind();
    m_Gl.GenTextures(1, &m_iTexture);
    // m_Filter is still empty, so this always sets both filters. OpenGL's default minifying filter
    // wants mipmaps, and only level 0 is given.
    BindAsTexture(Filter::Point);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const std::vector<uint8_t> zeros(size_t(size.width) * size_t(size.height) * size_t(format.bytes));
    // Upload leaves its own row length in the context; 0 means rows as long as the image is wide.
    m_Gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_Gl.TexImage2D(GL_TEXTURE_2D, 0, format.internal, size.width, size.height, 0, format.order, format.type,
                    zeros.data());
}

GlImage::~GlImage()
{
    // OpenGL ignores the name 0, so an image that was never drawn into needs no test.
    m_Gl.Bind();
    m_Gl.DeleteFramebuffers(1, &m_iFramebuffer);
    m_Gl.DeleteTextures(1, &m_iTexture);
}

void GlImage::BindTexture()
{
    m_Gl.Bind();
    m_Gl.BindTexture(GL_TEXTURE_2D, m_iTexture);
}

void GlImage::Upload(const Rect& area, const void* texels, int pitch)
{
    BindTexture();
    // OpenGL counts a row in texels: a pitch of 2560 bytes at 4 bytes each gives 640. The pitch
    // must be a multiple of the texel size.
    m_Gl.PixelStorei(GL_UNPACK_ROW_LENGTH, pitch / m_Format.bytes);
    m_Gl.TexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, m_Format.order, m_Format.type,
                       texels);
}

void GlImage::Read(void* texels, int pitch)
{
    BindTexture();
    m_Gl.PixelStorei(GL_PACK_ROW_LENGTH, pitch / m_Format.bytes);
    m_Gl.GetTexImage(GL_TEXTURE_2D, 0, m_Format.order, m_Format.type, texels);
}

void GlImage::BindAsTexture(Filter filter)
{
    BindTexture();
    if (m_Filter == filter)
        return;
    m_Filter = filter;
    const GLint name = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, name);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, name);
}

bool GlImage::BindAsTarget()
{
    m_Gl.Bind();
    // Attaching and checking happen once. Later calls only bind and repeat the first verdict.
    const bool first = m_iFramebuffer == 0;
    if (first)
        m_Gl.GenFramebuffers(1, &m_iFramebuffer);
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, m_iFramebuffer);
    if (first) {
        m_Gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_iTexture, 0);
        m_bDrawable = m_Gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    return m_bDrawable;
}

void GlImage::Show(const Rect& destination, int windowHeight)
{
    BindAsTarget();
    // BindAsTarget bound the image for both reading and drawing. Only drawing moves to the window,
    // so the image stays the blit's source.
    m_Gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    m_Gl.ClearColor(0, 0, 0, 1);
    m_Gl.Clear(GL_COLOR_BUFFER_BIT);

    // OpenGL counts y from the bottom. In a window 600 high, a destination at y 50 and 500 high
    // runs from 550 down to 50, which puts row 0 on top.
    const int top = windowHeight - destination.y;
    const bool stretched = m_Size != Size{destination.width, destination.height};
    m_Gl.BlitFramebuffer(0, 0, m_Size.width, m_Size.height, destination.x, top, destination.x + destination.width,
                         top - destination.height, GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
}

} // namespace Os
