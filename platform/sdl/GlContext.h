// The one OpenGL context of the process, with the entry points that we use. It has a hidden window of its own to fall
// back on, so that textures outlive the visible windows, which are replaced at every change of screen mode.
#pragma once

#include "platform/Display.h"
#include "platform/sdl/SdlSubsystem.h"

// Only for their types.
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

namespace Os {

class GlContext {
public:
    // Null unless there is OpenGL 2.1 with framebuffer objects.
    static std::unique_ptr<GlContext> Create();
    // Whether the program may use OpenGL at all: not with GRAVENHOLLOW_NO_3D in the environment. A program that draws
    // in 2D then loads no OpenGL driver, which would cost it tens of megabytes for nothing.
    static bool IsAllowed();
    ~GlContext();

    // One of these comes before any use of the entry points. The first keeps the window that is bound, if any.
    void Bind();
    bool BindTo(SDL_Window* window);

    // The first error since the last call.
    GraphicsResult TakeError();

    int GetMaxTextureSize() const { return m_iMaxTextureSize; }
    AdapterIdentity GetIdentity();
    GraphicsResult GetVideoMemory(VideoMemory& memory);

    // Looked up at run time, so that the program also starts where there is no OpenGL.
    // clang-format off
#define OS_GL_FUNCTIONS(X) \
    X(BindTexture) X(BlendFunc) X(Clear) X(ClearColor) X(ColorPointer) X(DeleteTextures) X(Disable) X(DrawArrays) \
    X(Enable) X(EnableClientState) X(GenTextures) X(GetError) X(GetIntegerv) X(GetString) X(GetTexImage) \
    X(LoadIdentity) X(Ortho) X(PixelStorei) X(TexCoordPointer) X(TexImage2D) X(TexParameteri) \
    X(TexSubImage2D) X(VertexPointer) X(Viewport) \
    X(BindFramebuffer) X(BlitFramebuffer) X(CheckFramebufferStatus) X(DeleteFramebuffers) X(FramebufferTexture2D) \
    X(GenFramebuffers)
    // clang-format on
    // NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared.
#define OS_GL_DECLARE(name) decltype(&gl##name) name = nullptr;
    OS_GL_FUNCTIONS(OS_GL_DECLARE)
#undef OS_GL_DECLARE

private:
    GlContext() = default;

    bool LoadEntryPoints();
    void SetFixedState();
    std::string GetText(GLenum name);

    SdlPointer<SDL_Window> m_pHiddenWindow;
    SDL_GLContext m_pHandle = nullptr;
    GLint m_iMaxTextureSize = 0;
};

} // namespace Os
