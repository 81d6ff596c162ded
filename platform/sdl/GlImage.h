// A texture of OpenGL's, which can also be drawn into and shown. Its row 0 lies at y = 0 and it is flipped only when
// shown, which keeps the rule for pixels that lie exactly on an edge the right way up.
#pragma once

#include "platform/Device3D.h"
#include "platform/sdl/GlContext.h"

#include <optional>

namespace Os {

// How a format is stored, and how it is laid out in main memory.
struct GlFormat {
    GLint internal;
    GLenum order;
    GLenum type;
    int bytes;

    static std::optional<GlFormat> Of(const PixelFormat& format);
    static std::optional<GlFormat> Of(TextureFormat format);

    bool operator==(const GlFormat&) const = default;
};

class GlImage {
public:
    // Its texels start as 0. A failure shows in the context's next TakeError, here and below.
    GlImage(GlContext& gl, Size size, const GlFormat& format);
    ~GlImage();

    GlImage(const GlImage&) = delete;
    GlImage& operator=(const GlImage&) = delete;

    Size GetSize() const { return m_Size; }
    const GlFormat& GetFormat() const { return m_Format; }

    // `texels` are those of the area's corner. Pitches are in bytes.
    void Upload(const Rect& area, const void* texels, int pitch);
    void Read(void* texels, int pitch);

    void BindAsTexture(Filter filter);
    // False when it cannot be drawn into.
    bool BindAsTarget();
    // Stretches it into the bound window, whose height is given.
    void Show(const Rect& destination, int windowHeight);

private:
    void BindTexture();

    GlContext& m_Gl;
    Size m_Size;
    GlFormat m_Format;
    GLuint m_iTexture = 0;
    GLuint m_iFramebuffer = 0; // made on first use
    bool m_bDrawable = false;
    std::optional<Filter> m_Filter;
};

} // namespace Os
